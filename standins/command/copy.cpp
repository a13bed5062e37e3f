/*
 * Carries out copy in two stages: the tail is parsed into a request, and the request becomes
 * either one joined file or a separate copy of each source file. Both ways go through join, which
 * writes to a replacement and commits it only after the last source has been read.
 */
#include <algorithm>

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "standins/command/commands.h"
#include "standins/command/operands.h"
#include "standins/command/syntax.h"

namespace command {
namespace {

constexpr std::size_t ChunkBytes = std::size_t{128} * 1024;

struct Request {
    std::vector<std::string> sources;
    std::string destination; // empty when none is named
};

// Every piece between plus signs is one source, and the last may have the destination behind it.
Request parseRequest(std::string_view tail) {
    Request request;
    // For "a+b c" the loop takes a, and the rest, "b c", gives the last source and the
    // destination. An empty piece, as in "a++b", fails the count.
    while (base::contains(tail, '+')) {
        const std::size_t plus = tail.find('+');
        const auto operands = operandsOf(tail.substr(0, plus), "/b");
        requireCount(operands, 1, 1);
        request.sources.push_back(operands.front());
        tail.remove_prefix(plus + 1);
    }
    const auto operands = operandsOf(tail, "/b");
    requireCount(operands, 1, 2);
    request.sources.push_back(operands.front());
    if (operands.size() == 2) {
        requireSingleName(operands.back());
        request.destination = operands.back();
    }
    return request;
}

// The old destination stands until the new one is whole, so it may be among the sources.
void join(std::span<const std::string> sources, const std::string& destination) {
    if (sources.size() == 1 && dos::isSameFile(sources.front(), destination)) {
        throw Failure("File cannot be copied onto itself");
    }
    dos::Replacement result(destination);
    base::Bytes chunk(ChunkBytes);
    for (const std::string& path : sources) {
        dos::File source = dos::File::open(path);
        while (const std::size_t count = source.read(chunk)) {
            result.file().write(std::span(chunk).first(count));
        }
        // Only the copy of a single file keeps this mark; a joined file goes without it.
        if (sources.size() == 1 && source.isProgram()) {
            result.file().markAsProgram();
        }
    }
    result.commit();
}

// Gives the number of files that it has written.
std::size_t carryOut(const Request& request) {
    std::vector<std::string> files;
    for (const std::string& source : request.sources) {
        // filesOf throws when a wildcard finds nothing, so `files` is never empty below and
        // front() is valid.
        std::ranges::move(filesOf(source), std::back_inserter(files));
    }
    const std::string& destination = request.destination;
    const auto underItsOwnName = [&](const std::string& file) {
        return joinPath(destination, dos::splitPath(file).name);
    };

    // A destination that is no directory takes everything, even without a plus sign: "copy *.txt
    // all" joins the files and counts 1.
    if (!destination.empty() && !dos::isDirectory(destination)) {
        join(files, destination);
        return 1;
    }
    if (request.sources.size() > 1) {
        // Without a destination the first source is overwritten where it lies, not in the current
        // directory.
        join(files, destination.empty() ? files.front() : underItsOwnName(files.front()));
        return 1;
    }
    // Each file is committed by itself. When one fails, the copies before it stay, and no count is
    // shown.
    for (const std::string& file : files) {
        join({&file, 1}, underItsOwnName(file));
    }
    return files.size();
}

} // namespace

std::string copyFiles(std::string_view tail) {
    return "        " + std::to_string(carryOut(parseRequest(tail))) + " file(s) copied" + LineEnd;
}

} // namespace command
