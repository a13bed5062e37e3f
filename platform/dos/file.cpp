#include "platform/dos/file.h"

#include <fcntl.h>

#include "platform/dos/channel.h"
#include "platform/dos/directory.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

namespace fs = std::filesystem;

File openHostPath(const fs::path& host, std::string_view path, int flags) {
    File file = openOnHost(host, flags, path);
    if (S_ISDIR(file.channel().status().st_mode)) {
        throw Error(Code::AccessDenied, path);
    }
    return file;
}

File openPath(std::string_view path, int flags) {
    return openHostPath(hostPath(path), path, flags);
}

bool isPipeOrDevice(const fs::path& host) {
    struct stat status {};
    return stat(host.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// A program's parent gives it a device that is at its end for the keyboard, and the machine's
// console pipe for the screen. Using the real things instead keeps text and drawing in order.
bool standsForConsole(int stream) {
    const machine::Machine* pc = machine::find();
    struct stat status {};
    if (pc == nullptr || fstat(stream, &status) != 0) {
        return false;
    }
    return stream == STDIN_FILENO ? S_ISCHR(status.st_mode)
                                  : S_ISFIFO(status.st_mode) && status.st_ino == pc->console;
}

File standardStream(int stream, std::string_view name) {
    using Device = File::Channel::Device;
    return File(
        std::make_unique<File::Channel>(Descriptor(fcntl(stream, F_DUPFD_CLOEXEC, 0)), name,
                                        standsForConsole(stream) ? Device::Console : Device::Host));
}

bool isSameRegularFile(const struct stat& a, const struct stat& b) {
    return S_ISREG(a.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

File File::open(std::string_view path) { return openPath(path, O_RDONLY); }
File File::update(std::string_view path) { return openPath(path, O_RDWR); }

// DOS's create gives a handle for reading and writing, and callers read back what they wrote to a
// file. A pipe, a FIFO or a device is opened for writing alone: a writer that holds the read end
// of its own pipe keeps the pipe open after its reader has gone, and once the pipe is full it
// waits for ever instead of meeting EPIPE.
File File::create(std::string_view path) {
    const fs::path host = hostPath(path);
    return openHostPath(host, path, (isPipeOrDevice(host) ? O_WRONLY : O_RDWR | O_CREAT) | O_TRUNC);
}

File File::append(std::string_view path) { return openPath(path, O_WRONLY | O_CREAT | O_APPEND); }

File File::standardInput() { return standardStream(STDIN_FILENO, "standard input"); }
File File::standardOutput() { return standardStream(STDOUT_FILENO, "standard output"); }
File File::standardError() { return standardStream(STDERR_FILENO, "standard error"); }

File::File(std::unique_ptr<Channel> channel) : channel_(std::move(channel)) {}
File::File(File&& other) noexcept = default;
File& File::operator=(File&& other) noexcept = default;
File::~File() = default;

std::size_t File::read(base::ByteSpan bytes) {
    std::size_t total = 0;
    while (total < bytes.size()) {
        const std::size_t count = channel_->readSome(bytes.subspan(total));
        if (count == 0) {
            break;
        }
        total += count;
    }
    return total;
}

base::Bytes File::readToEnd() {
    // One byte more than is known of lets the first read meet the end.
    base::Bytes bytes(size() - std::min(size(), position()) + 1);
    std::size_t total = read(bytes);
    while (total == bytes.size()) {
        bytes.resize(2 * total);
        total += read(base::ByteSpan(bytes).subspan(total));
    }
    bytes.resize(total);
    return bytes;
}

std::optional<std::string> File::readLine() {
    std::string line;
    std::uint8_t c = 0;
    while (channel_->readSome({&c, 1}) == 1 && c != '\n') {
        line += static_cast<char>(c);
    }
    if (line.empty() && c != '\n') {
        return std::nullopt;
    }
    if (line.ends_with('\r')) {
        line.pop_back();
    }
    return line;
}

void File::write(base::ByteView bytes) { channel_->write(bytes); }

bool File::isRegular() const { return S_ISREG(channel_->status().st_mode); }

std::uint64_t File::size() {
    flush();
    return isRegular() ? channel_->status().st_size : 0;
}

std::uint64_t File::position() const { return channel_->position(); }
void File::seek(std::uint64_t position) { channel_->seek(position); }

bool File::isSameAs(const File& other) const {
    return isSameRegularFile(channel_->status(), other.channel_->status());
}

bool File::isSameAs(std::string_view path) const {
    struct stat other {};
    return isFile(path) && stat(hostPath(path).c_str(), &other) == 0 &&
           isSameRegularFile(channel_->status(), other);
}

bool File::isProgram() const { return isRegular() && (channel_->status().st_mode & S_IXUSR) != 0; }

// NOLINTNEXTLINE(readability-make-member-function-const): it changes the file
void File::markAsProgram() {
    if (isRegular()) {
        const mode_t mode = channel_->status().st_mode;
        fchmod(channel_->descriptor(), mode | (mode & 0444) >> 2); // whoever may read it
    }
}

int File::descriptor() const { return channel_->descriptor(); }

void File::flush() { channel_->flush(); }
void File::close() { channel_->close(); }

base::Bytes readFile(std::string_view path) { return File::open(path).readToEnd(); }
std::string readTextFile(std::string_view path) {
    return std::string(base::asText(readFile(path)));
}

void writeFile(std::string_view path, base::ByteView bytes) {
    Replacement replacement(path);
    replacement.file().write(bytes);
    replacement.commit();
}

void writeFile(std::string_view path, std::string_view text) {
    writeFile(path, base::asBytes(text));
}

void print(std::string_view text) try {
    File::standardOutput().write(text);
} catch (const Error&) { // NOLINT(bugprone-empty-catch): there is nowhere left to say it
}

void printError(std::string_view text) try {
    File::standardError().write(text);
} catch (const Error&) { // NOLINT(bugprone-empty-catch): there is nowhere left to say it
}

} // namespace dos
