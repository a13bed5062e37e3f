// What lies beneath a File: one buffer, used for reading or for writing, over a host descriptor or
// the machine's console. For the platform.
#pragma once

#include <sys/stat.h>

#include <array>
#include <memory>
#include <string>

#include "platform/dos/descriptor.h"
#include "platform/dos/file.h"

namespace dos {

class File::Channel {
public:
    enum class Device : std::uint8_t { Host, Console };

    Channel(Descriptor descriptor, std::string_view name, Device device = Device::Host);
    ~Channel();
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    // Gives at least one byte unless the file has ended, with at most one call to the host.
    std::size_t readSome(base::ByteSpan bytes);
    void write(base::ByteView bytes);

    std::uint64_t position() const { return hostPosition_ - unread_.size() + unwritten_; }
    void seek(std::uint64_t position);

    void flush();
    void close();

    int descriptor() const { return descriptor_.number(); }
    bool isConsole() const { return device_ == Device::Console; }
    struct stat status() const;

private:
    // On a page boundary, as the file's pages are: the host copies several times slower into
    // memory a few bytes past one.
    struct alignas(4096) Buffer : std::array<std::uint8_t, 128 * 1024> {};

    std::size_t readFromDevice(base::ByteSpan bytes);
    void writeToDevice(base::ByteView bytes);
    void seekDevice(std::uint64_t position);

    Descriptor descriptor_;
    std::string name_;
    Device device_;
    std::uint64_t hostPosition_ = 0;
    std::unique_ptr<Buffer> buffer_ = std::make_unique_for_overwrite<Buffer>();
    base::ByteView unread_;     // the end of what was read ahead; empty while writing
    std::size_t unwritten_ = 0; // from the buffer's start; 0 while reading
};

// Opens a host path with the flags of open(2). `name` is for messages.
File openOnHost(const std::string& path, int flags, std::string_view name);

// Throws Break when one is due. Unlike checkInterruption(), it lets a program that is being shut
// down save its files.
void checkBreak();

} // namespace dos
