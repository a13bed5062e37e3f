/*
 * Gives a File one buffer for both directions over a host descriptor or the machine's console.
 * Reads take from the unread end of the buffer and refill it once it is empty, while writes gather
 * from its start until it is full or flushed. The two uses never overlap: a refill flushes pending
 * output first, and a write gives up what was read ahead by moving the host back to the logical
 * position.
 */
#include "platform/dos/channel.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "platform/base/keys.h"
#include "platform/dos/program.h"
#include "platform/machine/machine.h"

namespace dos {
namespace {

// A typed line with its CR LF, echoed and open to Backspace. Ctrl-Z at its start ends the input.
std::string readTypedLine() {
    // With its CR LF a line has at most 1026 bytes. readFromDevice() copies it without a check, as
    // its callers pass at least a whole buffer of 128 KiB.
    constexpr std::size_t LongestLine = 1024;
    machine::Machine& pc = machine::current();
    std::string line;
    for (char key = readKey(); key != Key::Enter; key = readKey()) {
        // The empty result, without CR LF, reaches readSome() as a count of 0, which means the end
        // of the file.
        if (key == Key::CtrlZ && line.empty()) {
            return line;
        }
        if (key == Key::Extended) {
            readKey();
        } else if (key == Key::Backspace && !line.empty()) {
            line.pop_back();
            pc.print("\b \b");
        } else if (key >= ' ' && line.size() < LongestLine) {
            line += key;
            pc.print({&key, 1});
        }
    }
    pc.print("\r\n");
    return line + "\r\n";
}

} // namespace

// Where the host cannot seek, as on a pipe, lseek() gives -1 and the position starts at 0. A
// descriptor that already stands further on starts from there.
File::Channel::Channel(Descriptor descriptor, std::string_view name, Device device)
    : descriptor_(std::move(descriptor)), name_(name), device_(device),
      hostPosition_(std::max<off_t>(lseek(descriptor_.number(), 0, SEEK_CUR), 0)) {}

File::Channel::~Channel() {
    try {
        flush();
    } catch (const Error&) { // NOLINT(bugprone-empty-catch): close() is there for who cares
    }
}

std::size_t File::Channel::readSome(base::ByteSpan bytes) {
    if (unread_.empty()) {
        flush();
        if (bytes.size() >= buffer_->size()) {
            return readFromDevice(bytes);
        }
        unread_ = base::ByteView(*buffer_).first(readFromDevice(*buffer_));
    }
    const std::size_t count = std::min(bytes.size(), unread_.size());
    std::copy_n(unread_.begin(), count, bytes.begin());
    unread_ = unread_.subspan(count);
    return count;
}

void File::Channel::write(base::ByteView bytes) {
    if (!unread_.empty()) {
        seekDevice(position());
    }
    // Bytes may pass the buffer by only while nothing waits in it, or they would overtake earlier
    // ones. Console output takes this way each time, so it is never held back.
    if (unwritten_ == 0 && (bytes.size() >= buffer_->size() || device_ == Device::Console)) {
        checkBreak();
        writeToDevice(bytes);
        return;
    }
    const std::size_t count = std::min(bytes.size(), buffer_->size() - unwritten_);
    std::copy_n(bytes.begin(), count, buffer_->begin() + unwritten_);
    unwritten_ += count;
    if (count < bytes.size()) {
        // With 131000 bytes waiting and 300 to write, 72 fill the buffer up, it is flushed, and
        // the second call buffers the other 228.
        checkBreak();
        flush();
        write(bytes.subspan(count));
    }
}

void File::Channel::seek(std::uint64_t position) {
    if (!unread_.empty()) {
        // Within what was read ahead, the host need not know.
        const auto filled =
            static_cast<std::size_t>(unread_.data() - buffer_->data()) + unread_.size();
        // The filled part ends at hostPosition_. With 1000 bytes filled and the host at 5000, the
        // buffer covers 4000 to 4999, so a seek to 4200 makes the last 800 bytes unread again,
        // even if they were read before.
        if (position < hostPosition_ && hostPosition_ - position <= filled) {
            unread_ = base::ByteView(*buffer_).first(filled).last(hostPosition_ - position);
            return;
        }
    }
    if (position != this->position()) {
        flush();
        seekDevice(position);
    }
}

void File::Channel::flush() {
    // The count is cleared before the write, so bytes that failed are not tried again by a later
    // flush, such as the destructor's.
    writeToDevice(base::ByteView(*buffer_).first(std::exchange(unwritten_, 0)));
}

void File::Channel::close() {
    flush();
    if (!descriptor_.close()) {
        throw hostError(name_, Code::WriteFault);
    }
}

struct stat File::Channel::status() const {
    struct stat result {};
    fstat(descriptor(), &result);
    return result;
}

std::size_t File::Channel::readFromDevice(base::ByteSpan bytes) {
    ssize_t count = 0;
    if (device_ == Device::Console) {
        const std::string line = readTypedLine();
        count = std::ranges::copy(line, bytes.begin()).out - bytes.begin();
    } else {
        do {
            checkBreak();
            count = ::read(descriptor(), bytes.data(), bytes.size());
        } while (count < 0 && errno == EINTR);
    }
    if (count < 0) {
        throw hostError(name_, Code::ReadFault);
    }
    hostPosition_ += count;
    return count;
}

void File::Channel::writeToDevice(base::ByteView bytes) {
    hostPosition_ += bytes.size();
    if (device_ == Device::Console) {
        machine::current().print(base::asText(bytes));
        return;
    }
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor(), bytes.data(), bytes.size());
        if (count < 0 && errno != EINTR) {
            throw hostError(name_, Code::WriteFault);
        }
        // An interrupted call gives -1, which has to count as nothing written. After a short write
        // the loop goes on with the rest.
        bytes = bytes.subspan(std::max<ssize_t>(count, 0));
    }
}

void File::Channel::seekDevice(std::uint64_t position) {
    if (lseek(descriptor(), static_cast<off_t>(position), SEEK_SET) < 0) {
        throw Error(Code::SeekFailed, name_);
    }
    hostPosition_ = position;
    // position() subtracts the unread bytes from hostPosition_, so they must go as soon as the
    // host stands elsewhere.
    unread_ = {};
}

// Opening a FIFO waits for the other end, and Ctrl-C has to end that wait.
File openOnHost(const std::string& path, int flags, std::string_view name) {
    int number = -1;
    do {
        checkBreak();
        number = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666);
    } while (number < 0 && errno == EINTR);
    Descriptor descriptor(number);
    if (!descriptor.isOpen()) {
        throw hostError(name);
    }
    return File(std::make_unique<File::Channel>(std::move(descriptor), name));
}

} // namespace dos
