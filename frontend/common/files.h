// Files and directories as the front ends use them. Failures throw, and end as run-time errors.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/dos/file.h"

namespace frontend {

// An ordinary file of that name or pattern exists. Shows nothing.
bool FileExists(std::string_view path);

// Makes the directory and its drive current; a bare "D:" means that drive's root. Gives 0, or the
// DOS error.
int ChangeDirectory(std::string_view path);

// The first `size` bytes of a file. A shorter file is the disk-read error.
base::Bytes ReadRecord(std::string_view path, std::size_t size);

std::vector<std::string> ReadTextLines(std::string_view path);

// Lines ended by CR LF. An old file of that name stays whole until Commit().
class TextFileWriter {
public:
    explicit TextFileWriter(std::string_view path) : replacement_(path) {}

    void WriteLine(std::string_view line = {});
    void Commit() { replacement_.commit(); }

private:
    dos::Replacement replacement_;
};

void WriteTextLines(std::string_view path, std::span<const std::string> lines);

} // namespace frontend
