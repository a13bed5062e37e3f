/*
 * Erases and renames files. Both commands check their operands before they change anything on the
 * disk, and return no text when they succeed; a failure leaves as an exception.
 */
#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "platform/dos/file.h"
#include "standins/command/commands.h"
#include "standins/command/operands.h"
#include "standins/command/syntax.h"

namespace command {
namespace {

// Asked on standard error, so that >nul does not hide what is being waited for.
bool userWantsAllErased() {
    dos::printError("All files in directory will be deleted!" + LineEnd + "Are you sure (Y/N)?");
    // The end of the input counts as an empty answer, and so as a no.
    const std::string answer = dos::File::standardInput().readLine().value_or("");
    return base::toUpper(base::trim(answer)).starts_with('Y');
}

} // namespace

std::string eraseFiles(std::string_view tail) {
    const auto operands = operandsOf(tail);
    requireCount(operands, 1, 1);
    const std::string pattern = patternOf(operands.front());
    const auto files = filesOf(pattern);
    // patternOf turns a directory into *.*, so "del maps" asks as well, while "del *.bak" does
    // not. filesOf has already thrown if nothing matches, so the question never comes up for
    // nothing.
    if (dos::splitPath(pattern).name != "*.*" || userWantsAllErased()) {
        for (const std::string& file : files) {
            dos::removeFile(file);
        }
    }
    return {};
}

std::string renameFile(std::string_view tail) {
    const auto operands = operandsOf(tail);
    requireCount(operands, 2, 2);
    const std::string& oldPath = operands.front();
    const std::string& newName = operands.back();
    requireSingleName(oldPath);
    requireSingleName(newName);
    if (!dos::splitPath(newName).directory.empty()) {
        throw Failure("Invalid parameter - " + newName);
    }

    // "ren maps\a.txt b.txt" leads to maps\b.txt, whatever the current directory is.
    const std::string newPath = joinPath(dos::splitPath(oldPath).directory, newName);
    if (dos::isFile(newPath)) {
        throw Failure("Duplicate file name - " + newName);
    }
    dos::rename(oldPath, newPath);
    return {};
}

} // namespace command
