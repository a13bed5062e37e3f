// What the dialogs on sequences share once the entries are made and the files are worked on.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "apps/ferrow/core/passes.h"

namespace ferrow {

// "source -> target", with the arrow as one character.
std::string FromTo(std::string_view source, std::string_view target);

void ShowWorking();
void ShowCannotBox(std::string_view item, std::string_view reason, std::string_view operation);

// Shows the box for a file that does not exist.
bool RequireFile(std::string_view path, std::string_view operation);

// An operation that makes files from other files.
struct FileJob {
    std::string_view Verb;
    int QuestionGap = 0; // columns before " (Y/N)?"
    int Count = 0;
    std::function<Pass(int index)> PassAt;
    std::function<bool(const Pass&, int index)> Make; // false ends the job
};

// Walks the passes in their SafeOrder, until an input is missing. A job without one is refused.
void MakeFiles(const FileJob& job, bool prompt);

} // namespace ferrow
