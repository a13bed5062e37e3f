/*
 * Turns the tail of a command into words, and words into file paths. Commands split first, then
 * check the count, and only then resolve names, so a malformed line fails before files are
 * searched for or touched.
 */
#include "standins/command/operands.h"

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "standins/command/syntax.h"

namespace command {

std::vector<std::string> operandsOf(std::string_view tail, std::string_view knownSwitch) {
    std::vector<std::string> operands;
    for (std::string& word : base::split(tail)) {
        // Switches come off the end: "a.txt/b/b" is stripped twice and leaves a.txt, and a word of
        // switches alone is dropped. Without a known switch each slash fails, as the compared part
        // holds at least the slash.
        while (base::contains(word, '/')) {
            const std::size_t slash = word.rfind('/');
            if (!base::equalIgnoringCase(word.substr(slash), knownSwitch)) {
                throw Failure("Invalid switch - " + word.substr(slash));
            }
            word.erase(slash);
        }
        if (!word.empty()) {
            operands.push_back(std::move(word));
        }
    }
    return operands;
}

void requireCount(std::span<const std::string> operands, std::size_t least, std::size_t most) {
    if (operands.size() < least) {
        throw Failure("Required parameter missing");
    }
    if (operands.size() > most) {
        throw Failure("Too many parameters - " + operands[most]);
    }
}

void requireSingleName(std::string_view path) {
    if (dos::hasWildcards(path)) {
        throw Failure("Wildcards cannot be used here - " + std::string(path));
    }
}

std::string joinPath(std::string_view directory, std::string_view name) {
    // A directory that ends in a separator has no name part, so "maps\" gets no second backslash,
    // while "maps" gets one.
    const bool separated = dos::splitPath(directory).name.empty();
    return std::string(directory) + (separated ? "" : "\\") + std::string(name);
}

std::string patternOf(std::string_view operand) {
    return dos::isDirectory(operand) ? joinPath(operand, "*.*") : std::string(operand);
}

std::vector<std::string> filesOf(std::string_view operand) {
    const std::string pattern = patternOf(operand);
    // A plain name is returned without a check that the file exists; a missing one shows up when
    // the caller uses it.
    if (!dos::hasWildcards(pattern)) {
        return {pattern};
    }
    std::vector<std::string> paths;
    for (const dos::Entry& entry : dos::find(pattern)) {
        paths.push_back(joinPath(dos::splitPath(pattern).directory, entry.name));
    }
    if (paths.empty()) {
        throw dos::Error(dos::Code::FileNotFound, pattern);
    }
    return paths;
}

} // namespace command
