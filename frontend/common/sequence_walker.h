// The walk over a numbered sequence of files that the file dialogs share.
#pragma once

#include <functional>
#include <string>

#include "platform/base/colour.h"

namespace frontend {

// What is to be done to one file.
struct SequenceStep {
    std::string Announcement; // "COPY: a1.6rn ..."
    Colour TextColour = Colour::White;
    int QuestionGap = 0;           // columns between the announcement and " (Y/N)?"
    std::function<bool()> Perform; // false ends the walk
};

// For each index from 0 to count - 1: announces the step on a fresh screen, asks about it when
// `prompt` is set (N skips it, Esc ends the walk), and performs it. A key typed ahead ends the walk
// before the step.
void WalkSequence(int count, bool prompt, const std::function<SequenceStep(int index)>& stepAt);

} // namespace frontend
