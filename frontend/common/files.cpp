#include "frontend/common/files.h"

#include "frontend/common/runtime_error.h"
#include "platform/base/text.h"
#include "platform/dos/directory.h"

namespace frontend {

bool FileExists(std::string_view path) {
    return dos::hasWildcards(path) ? !dos::find(path).empty() : dos::isFile(path);
}

int ChangeDirectory(std::string_view path) {
    try {
        dos::enterDirectory(std::string(path) + (path.ends_with(':') ? "\\" : ""));
        return 0;
    } catch (const dos::Error& error) {
        return static_cast<int>(error.code());
    }
}

base::Bytes ReadRecord(std::string_view path, std::size_t size) {
    base::Bytes record(size);
    if (dos::File::open(path).read(record) < size) {
        throw RuntimeError(ErrorNumber::DiskRead, "File too short: " + std::string(path));
    }
    return record;
}

std::vector<std::string> ReadTextLines(std::string_view path) {
    return base::splitLines(dos::readTextFile(path));
}

void TextFileWriter::WriteLine(std::string_view line) {
    replacement_.file().write(line);
    replacement_.file().write("\r\n");
}

void WriteTextLines(std::string_view path, std::span<const std::string> lines) {
    TextFileWriter writer(path);
    for (const std::string& line : lines) {
        writer.WriteLine(line);
    }
    writer.Commit();
}

} // namespace frontend
