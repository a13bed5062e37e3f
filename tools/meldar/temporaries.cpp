/*
 * Looks after the two fixed-name files between passes: recognises paths that lead to them, moves
 * one pass's result into place for the next, and deletes them. A failed deletion is passed over,
 * but a failed rename ends the run.
 */
#include "tools/meldar/temporaries.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/base/text.h"
#include "platform/dos/directory.h"
#include "tools/lib/support/error.h"
#include "tools/meldar/meldar.h"

namespace meldar {
namespace {

constexpr std::array Temporaries = {PassInput, PassOutput};

void removeIfPossible(std::string_view path) {
    try {
        dos::removeFile(path);
    } catch (const dos::Error&) { // as a rule it was not there
    }
}

} // namespace

bool isTemporary(std::string_view path) {
    const dos::PathParts parts = dos::splitPath(path);
    // The names are compared as text too, so that a file not yet created is recognised; isSameFile
    // adds other routes to an existing one.
    const bool isHere = dos::isSameFile(std::string(parts.directory) + ".", ".");
    return std::ranges::any_of(Temporaries, [&](std::string_view name) {
        return (isHere && base::equalIgnoringCase(parts.name, name)) || dos::isSameFile(path, name);
    });
}

void handOnPassOutput() {
    // The old input has to go first, as a DOS rename does not replace an existing file.
    removeIfPossible(PassInput);
    try {
        dos::rename(PassOutput, PassInput);
    } catch (const dos::Error&) {
        tools::Error("meldar: rename failed\n");
        tools::ourExit(RenameFailed);
    }
}

void removeTemporaries(const Options& options) {
    for (const std::string_view name : Temporaries) {
        if (!dos::isSameFile(name, options.input) && !dos::isSameFile(name, options.output)) {
            removeIfPossible(name);
        }
    }
}

} // namespace meldar
