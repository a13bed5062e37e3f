// Files by their DOS paths, or by host paths when there is no machine. Failures throw dos::Error.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/dos/error.h"

namespace dos {

// An open file, pipe or device. However small the reads and writes, the host sees large ones, so
// a failed write may surface at a later write, at flush() or at close().
class File {
public:
    static File open(std::string_view path);   // for reading
    static File update(std::string_view path); // for reading and writing
    static File create(std::string_view path); // the same, emptied; a pipe or device for writing
    static File append(std::string_view path); // for writing at the end, made when missing

    // In a machine these are its keyboard, a line at a time, and its screen, unless redirected.
    // Closing them leaves the streams open. Each call gives a buffer of its own.
    static File standardInput();
    static File standardOutput();
    static File standardError();

    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;

    // Writes what is left and ignores failure: a writer that cares calls close().
    ~File();

    // Fills `bytes` unless the file ends first, and gives the count.
    std::size_t read(base::ByteSpan bytes);
    base::Bytes readToEnd();

    // The next line without its LF or CR LF, or nothing at the end of the file.
    std::optional<std::string> readLine();

    void write(base::ByteView bytes);
    void write(std::string_view text) { write(base::asBytes(text)); }

    // Pipes and devices cannot seek, and have a size of 0.
    bool isRegular() const;
    std::uint64_t size();
    std::uint64_t position() const;
    void seek(std::uint64_t position);

    // True when both are one regular file, under whatever names.
    bool isSameAs(const File& other) const;
    bool isSameAs(std::string_view path) const;

    // Programs are native executables, so a copy of one has to be marked to run.
    bool isProgram() const;
    void markAsProgram();

    void flush();
    void close();

    // The host's number for it, for diagnostics.
    int descriptor() const;

    class Channel;
    explicit File(std::unique_ptr<Channel> channel);
    Channel& channel() const { return *channel_; }

private:
    std::unique_ptr<Channel> channel_;
};

// A new file that takes the place of `path` at commit(). Until then an old file of that name is
// whole and can be read; without a commit nothing is left of the new one.
class Replacement {
public:
    explicit Replacement(std::string_view path);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    File& file() { return file_; }
    void commit();

private:
    File begin();
    File openDraft();

    std::string path_;
    std::string target_; // on the host; empty for a device, which is written directly
    std::string draft_;  // on the host; empty while the new file has no name
    File file_;
};

base::Bytes readFile(std::string_view path);
std::string readTextFile(std::string_view path);

// Through a Replacement.
void writeFile(std::string_view path, base::ByteView bytes);
void writeFile(std::string_view path, std::string_view text);

// Text for standard output and standard error, at once. Failures are ignored.
void print(std::string_view text);
void printError(std::string_view text);

} // namespace dos
