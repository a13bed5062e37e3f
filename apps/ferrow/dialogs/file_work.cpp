/*
 * Carries out jobs that make files from other files, and shows the notices that go with them.
 * MakeFiles collects all passes first, has them ordered, and walks them through WalkSequence. For
 * each turn StepOf builds the announcement and the action, which checks the inputs before it calls
 * the job's Make. ShowCannotBox reports refusals and waits for a key.
 */
#include "apps/ferrow/dialogs/file_work.h"

#include <algorithm>

#include "frontend/common/files.h"
#include "frontend/common/notices.h"
#include "frontend/common/sequence_walker.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"

namespace ferrow {

using namespace frontend;

namespace {

SequenceStep StepOf(const FileJob& job, const Pass& pass, int index) {
    std::string inputs;
    for (const std::string& input : pass.Inputs) {
        // Two inputs A and B are announced as "A + B".
        inputs += inputs.empty() ? input : " + " + input;
    }
    // Job and pass are captured by reference, so both must last until the step has been performed.
    // MakeFiles sees to this by keeping its vector of passes through the whole walk.
    const auto perform = [&job, &pass, index] {
        const auto isThere = [&](const std::string& path) { return RequireFile(path, job.Verb); };
        // The check stops at the first missing input, so one box is shown and Make is not called.
        return std::ranges::all_of(pass.Inputs, isThere) && job.Make(pass, index);
    };
    return {.Announcement = std::string(job.Verb) + ": " + FromTo(inputs, pass.Output),
            .QuestionGap = job.QuestionGap,
            .Perform = perform};
}

} // namespace

std::string FromTo(std::string_view source, std::string_view target) {
    return std::string(source).append({' ', Glyph::RightArrow, ' '}).append(target);
}

void ShowWorking() {
    DrawTextWindow("");
    WriteAt(NoticeColumn, NoticeRow, "Working...");
}

void ShowCannotBox(std::string_view item, std::string_view reason, std::string_view operation) {
    DrawNoticeScreen();
    // The range starts at the space after the item and takes in the reason.
    WriteHighlighted(std::string(item).append(" ").append(reason), Length(item) + 1,
                     Length(reason) + 1);
    console::write(" - can't ");
    console::write(operation);
    WaitForKey();
}

bool RequireFile(std::string_view path, std::string_view operation) {
    const bool exists = FileExists(path);
    if (!exists) {
        ShowCannotBox(path, " does not exist", operation);
    }
    return exists;
}

void MakeFiles(const FileJob& job, bool prompt) {
    // All passes are needed at once, because a conflict shows only when outputs are compared with
    // the inputs of other passes.
    std::vector<Pass> passes;
    passes.reserve(job.Count);
    for (int index = 0; index < job.Count; ++index) {
        passes.push_back(job.PassAt(index));
    }
    const auto order = SafeOrder(passes);
    if (!order) {
        ShowCannotBox("The output", "would overwrite frames yet to be read", job.Verb);
        return;
    }
    WalkSequence(job.Count, prompt, [&](int turn) {
        // The turn is the place in the walk, the index the place in the job. With the order 2, 1,
        // 0 the first turn works on pass 2, and Make is given 2.
        const int index = (*order)[turn];
        return StepOf(job, passes[index], index);
    });
}

} // namespace ferrow
