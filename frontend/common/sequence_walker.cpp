/*
 * Takes a user through a series of file jobs, one screen at a time. The caller's `stepAt` makes
 * each step only when its turn comes, so it can reckon with what the steps before it did.
 */
#include "frontend/common/sequence_walker.h"

#include "frontend/common/notices.h"
#include "frontend/common/text_screen.h"
#include "frontend/common/waits.h"

namespace frontend {
namespace {

void Announce(const SequenceStep& step) {
    DrawTextWindow("");
    ShowStatusLine("", "", "To Options Menu");
    WriteAt(NoticeColumn, NoticeRow, step.TextColour, step.Announcement);
}

char AskAbout(const SequenceStep& step) {
    Write(Colour::Yellow, Blanks(step.QuestionGap) + " (Y/N)?");
    const char answer = WaitForKeyOf({'Y', 'N', Key::Esc});
    Write(step.TextColour, std::string{' ', answer});
    return answer;
}

} // namespace

void WalkSequence(int count, bool prompt, const std::function<SequenceStep(int index)>& stepAt) {
    for (int index = 0; index < count; ++index) {
        const SequenceStep step = stepAt(index);
        Announce(step);
        const char answer = prompt ? AskAbout(step) : 'Y';
        // An N passes this test and merely skips Perform below. After Esc no waiting key is taken,
        // since the test stops at its first half.
        if (answer == Key::Esc || TakeWaitingKey()) {
            return;
        }
        console::writeLine(); // for what a tool or its failure may have to say
        if (answer == 'Y' && !step.Perform()) {
            return;
        }
    }
}

} // namespace frontend
