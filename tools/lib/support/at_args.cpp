#include "tools/lib/support/at_args.h"

#include <algorithm>

#include "platform/dos/directory.h"
#include "tools/lib/support/error.h"
#include "tools/lib/support/files.h"
#include "tools/lib/support/tool.h"

namespace tools {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view At = "-@";
constexpr std::string_view Separators = "\0 \t\r\n\v\f\x1A"sv;

// A pipe or a device tells no length beforehand, and may have no end.
constexpr std::size_t MaxPipedBytes = 1 << 20;

// Removes the text up to and including the first of `ends`, and gives it without that end.
std::string_view takeUpTo(std::string_view& text, std::string_view ends) {
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::optional<base::Bytes> readWhole(dos::File& file) {
    try {
        if (file.isRegular()) {
            return file.readToEnd();
        }
        base::Bytes bytes(MaxPipedBytes + 1);
        bytes.resize(file.read(bytes));
        return bytes.size() <= MaxPipedBytes ? std::optional(bytes) : std::nullopt;
    } catch (const dos::Error&) {
        return std::nullopt;
    }
}

dos::Arguments readWords(std::string_view name, MustExist mustExist) {
    std::optional<dos::File> file = ourOpen(name);
    if (!file) {
        if (mustExist == MustExist::No) {
            return {};
        }
        Error("%s: file %s not found\n", getPgmName(), name);
        usage();
    }
    const std::optional<base::Bytes> bytes = readWhole(*file);
    if (!bytes) {
        Error("getFileArgs: Error reading file %s\n", name);
        ourExit(ExitCode::ReadFailed);
    }
    return splitArgumentFile(base::asText(*bytes));
}

class Expansion {
public:
    void appendFile(std::string_view name, MustExist mustExist) {
        refuseCycle(name);
        openFiles_.push_back(name);
        if (!append(readWords(name, mustExist))) {
            Error("getFileArgs: -@ argument with no filename!\n");
        }
        openFiles_.pop_back();
    }

    // False when the words end in a "-@" that lacks its file name.
    bool append(const dos::Arguments& words) {
        bool namesFile = false;
        for (const std::string& word : words) {
            if (std::exchange(namesFile, false)) {
                appendFile(word, MustExist::Yes);
            } else if (word == At) {
                namesFile = true;
            } else {
                arguments_.push_back(word);
            }
        }
        return !namesFile;
    }

    dos::Arguments take() { return std::move(arguments_); }

private:
    void refuseCycle(std::string_view name) const {
        const auto isThatFile = [&](std::string_view open) { return dos::isSameFile(open, name); };
        if (std::ranges::any_of(openFiles_, isThatFile)) {
            Error("getFileArgs: file %s names itself\n", name);
            ourExit(ExitCode::ReadFailed);
        }
    }

    dos::Arguments arguments_;
    std::vector<std::string_view> openFiles_;
};

} // namespace

dos::Arguments splitArgumentFile(std::string_view text) {
    dos::Arguments words;
    while (!text.empty()) {
        if (text.front() == '#') {
            takeUpTo(text, "\n");
        } else if (text.front() == '"') {
            text.remove_prefix(1);
            // No argument can hold a NUL, so one inside quotes ends the text.
            const std::string_view quoted = takeUpTo(text, "\"");
            words.emplace_back(quoted.substr(0, quoted.find('\0')));
        } else if (const std::string_view word = takeUpTo(text, Separators); !word.empty()) {
            words.emplace_back(word);
        }
    }
    return words;
}

dos::Arguments getFileArgs(std::string_view name, MustExist mustExist) {
    Expansion expansion;
    expansion.appendFile(name, mustExist);
    return expansion.take();
}

dos::Arguments initAtArgs(const dos::Arguments& arguments,
                          std::optional<std::string_view> defaultFile) {
    Expansion expansion;
    if (defaultFile) {
        expansion.appendFile(*defaultFile, MustExist::No);
    }
    if (!expansion.append(arguments)) {
        Error("%s: '-@' more values expected\n", getPgmName());
        usage();
    }
    return expansion.take();
}

} // namespace tools
