// The two files in the work directory through which the run-sheet editor and sequor pass the run
// sheet to each other. Neither exists while sequor has it.
#pragma once

#include <string>

#include "platform/base/bytes.h"

namespace sequor {

// The records are kept as bytes, because much in them is the editor's alone.
struct HandOver {
    base::Bytes SequenceHeader;
    base::Bytes RunSheet;
};

// A file that is missing or too short is a run-time error, and leaves the other where it is.
HandOver LoadRunSheetHandOver(const std::string& workDirBS);

// Works on a full disk too.
void SaveRunSheetHandOver(const std::string& workDirBS, const HandOver& handOver);

} // namespace sequor
