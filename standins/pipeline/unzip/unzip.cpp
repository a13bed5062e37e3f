/*
 * Copies matching members of a zip archive into one directory by means of libzip. unzip goes
 * through the entries by index, cuts each stored name down to its last part and passes the matches
 * to extract, which commits a file only after reading all of it. A failure throws and ends the
 * run, but members committed before it stay.
 */
#include "standins/pipeline/unzip/unzip.h"

#include <zip.h>

#include <array>
#include <memory>
#include <stdexcept>

#include "platform/dos/directory.h"
#include "platform/dos/file.h"

namespace standins {
namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Member = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

Archive openArchive(std::string_view path) {
    // Tested first, because zip_open gives null both for a missing file and for one that is no
    // archive.
    if (!dos::isFile(path)) {
        throw dos::Error(dos::Code::FileNotFound, path);
    }
    Archive archive(zip_open(dos::hostPath(path).c_str(), ZIP_RDONLY, nullptr), zip_discard);
    if (!archive) {
        throw std::runtime_error(std::string(path) + " is no zip archive");
    }
    return archive;
}

void extract(zip_t* archive, zip_int64_t index, const std::string& path) {
    const Member member(zip_fopen_index(archive, index, 0), zip_fclose);
    if (!member) {
        throw std::runtime_error(path + ": " + zip_strerror(archive));
    }
    dos::Replacement replacement(path);
    std::array<std::uint8_t, 16384> buffer{};
    // zip_fread gives 0 at the end, which stops the loop, and a negative count on failure, which
    // has to be caught before it is used as a length.
    while (const zip_int64_t count = zip_fread(member.get(), buffer.data(), buffer.size())) {
        if (count < 0) {
            throw std::runtime_error(path + ": " + zip_file_strerror(member.get()));
        }
        replacement.file().write(std::span(buffer).first(count));
    }
    replacement.commit();
}

} // namespace

std::vector<std::string> unzip(std::string_view archivePath, std::string_view pattern,
                               const std::string& directory) {
    const Archive archive = openArchive(archivePath);
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
        // An entry without a name is treated as an empty one, which has no stem and is passed
        // over.
        const char* const stored = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
        const std::string name(dos::splitPath(stored != nullptr ? stored : "").name);
        // A folder, "." and ".." have no stem.
        if (!dos::splitName(name).stem.empty() && dos::matches(name, pattern)) {
            // Members of the same name from different folders share one path, so the later
            // replaces the earlier and the name is listed twice.
            extract(archive.get(), index, directory + '/' + name);
            names.push_back(name);
        }
    }
    return names;
}

} // namespace standins
