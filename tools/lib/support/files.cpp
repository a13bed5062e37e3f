/*
 * Opens files by access or by mode and copies one file to another. An Opener is chosen first, and
 * tryToOpen turns its exception into an empty result. The path_ functions add a second try in a
 * directory taken from a setting; openFD and openFP build on them, adding standard streams and
 * error messages. copyFile combines the reporting opens with copyContents and passes on its exit
 * code.
 */
#include "tools/lib/support/files.h"

#include "platform/base/text.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/memory.h"
#include "tools/lib/support/settings.h"

namespace tools {
namespace {

constexpr std::size_t CopyBufferSize = 16'384;

using Opener = dos::File (*)(std::string_view path);

// Write and ReadWrite share the update opener; a file that may have to be created goes through
// ourCreat or a "w" mode instead.
Opener openerFor(Access access) {
    return access == Access::Read ? dos::File::open : dos::File::update;
}

// The plus sign matters only after 'r'. A mode starting with 'a' appends, and whatever is left,
// such as "wb", creates.
Opener openerFor(std::string_view mode) {
    if (mode.starts_with('r')) {
        return openerFor(base::contains(mode, '+') ? Access::ReadWrite : Access::Read);
    }
    return mode.starts_with('a') ? dos::File::append : dos::File::create;
}

std::optional<dos::File> tryToOpen(Opener open, std::string_view path) {
    try {
        return open(path);
    } catch (const dos::Error&) {
        return std::nullopt;
    }
}

std::optional<dos::File> openHereOrIn(std::string_view setting, Opener open,
                                      std::string_view path) {
    std::optional<dos::File> file = tryToOpen(open, path);
    // With a setting that holds "/lib", the path "x.dat" is tried as it stands and then as
    // "/lib/x.dat", whereas "/x.dat" gets a single try. If the setting has no value, the result is
    // empty.
    if (file || path.starts_with('/') || setting.empty()) {
        return file;
    }
    const auto directory = ourGetEnv(setting);
    return directory ? tryToOpen(open, formatted("%s/%s", *directory, path)) : std::nullopt;
}

std::optional<dos::File> orReport(std::optional<dos::File> file, std::string_view message,
                                  std::string_view path) {
    if (!file) {
        Error(message, path);
    }
    return file;
}

// Gives Success, ReadFailed or WriteFailed.
int copyContents(dos::File& source, dos::File& destination) {
    Buffer<std::uint8_t> buffer(CopyBufferSize);
    // Reads and writes throw the same error type, so this variable records which step is under
    // way. It has to change before each step, or the handler would return the code of the wrong
    // side.
    int failure = ExitCode::ReadFailed;
    try {
        while (const std::size_t count = source.read(buffer)) {
            failure = ExitCode::WriteFailed;
            destination.write(base::ByteView(buffer).first(count));
            failure = ExitCode::ReadFailed;
        }
        failure = ExitCode::WriteFailed;
        // Closing inside the try block lets an error that shows up only at the close count as a
        // failed write.
        destination.close();
        return ExitCode::Success;
    } catch (const dos::Error&) {
        return failure;
    }
}

} // namespace

std::optional<dos::File> ourOpen(std::string_view path, Access access) {
    return tryToOpen(openerFor(access), path);
}

std::optional<dos::File> ourCreat(std::string_view path) {
    return tryToOpen(dos::File::create, path);
}

std::optional<dos::File> path_open(std::string_view setting, std::string_view path, Access access) {
    return openHereOrIn(setting, openerFor(access), path);
}

std::optional<dos::File> path_fopen(std::string_view setting, std::string_view path,
                                    std::string_view mode) {
    return openHereOrIn(setting, openerFor(mode), path);
}

std::optional<dos::File> openFD(std::string_view setting, std::optional<std::string_view> path,
                                Access access) {
    // A missing path counts as "-", so behind this test path holds a value and may be
    // dereferenced.
    if (!namesStandardStream(path)) {
        return orReport(path_open(setting, *path, access), "openFD: Cannot open file '%s'\n",
                        *path);
    }
    // One standard stream serves a single direction, so a request for both is refused.
    if (access == Access::ReadWrite) {
        Error("openFD: Cannot read and write '-'\n");
        return std::nullopt;
    }
    return access == Access::Read ? dos::File::standardInput() : dos::File::standardOutput();
}

std::optional<dos::File> openFP(std::string_view setting, std::optional<std::string_view> path,
                                std::string_view mode) {
    if (namesStandardStream(path)) {
        return mode.starts_with('r') ? dos::File::standardInput() : dos::File::standardOutput();
    }
    return orReport(path_fopen(setting, *path, mode), "openFP: Cannot open file '%s'\n", *path);
}

std::optional<dos::File> creatFD(std::optional<std::string_view> path) {
    if (namesStandardStream(path)) {
        return dos::File::standardOutput();
    }
    return orReport(ourCreat(*path), "creatFD: Cannot create file '%s'\n", *path);
}

int copyFile(std::string_view source, std::string_view destination) {
    auto input = orReport(ourOpen(source), "copyFile: Cannot open '%s'\n", source);
    if (!input) {
        return ExitCode::CannotOpen;
    }
    // This has to come before ourCreat, which would empty the source if both names led to the same
    // file.
    if (input->isSameAs(destination)) {
        Error("copyFile: '%s' is both input and output\n", destination);
        return ExitCode::CannotCreate;
    }
    auto output = orReport(ourCreat(destination), "copyFile: Cannot create '%s'\n", destination);
    if (!output) {
        return ExitCode::CannotCreate;
    }
    const int result = copyContents(*input, *output);
    if (result == ExitCode::ReadFailed) {
        Error("copyFile: Error reading file '%s'\n", source);
    } else if (result == ExitCode::WriteFailed) {
        Error("copyFile: Error writing file '%s'\n", destination);
    }
    return result;
}

} // namespace tools
