// What the dialogs on sequences share. Each asks for names and frame numbers along one row, under
// two rows of headings and above a row of hints.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/ferrow/core/sequence.h"
#include "frontend/common/workstation.h"

namespace ferrow {

inline constexpr int Margin = 4; // the column in which the dialogs' texts begin
inline constexpr int EntryRow = 11;
inline constexpr int MaxNameLength = 8;
inline constexpr int MaxPathLength = 8;
inline constexpr int MaxFrame = 999;

// --- Headings and hints

// The top of a box, `width` columns wide, with the title in its middle.
std::string Bracket(std::string_view title, int width);

void DrawHeadings(std::string_view brackets, std::string_view columns);

// Those of the dialogs that ask for extensions too.
std::string FileBrackets();
inline constexpr std::string_view FileColumns =
    "Name     Ext <1st> <Last>           Name      Ext  <1st> ";

// The whole screen of the dialogs that make one sequence of images from another.
void DrawImageEntryScreen(std::string_view title, std::string_view moreColumns,
                          std::string_view inputName);

std::string Quoted(std::string_view text);

// Says what an empty entry stands for, until it is cleared. Both leave white as the text colour.
void ShowEnterHint(std::string_view meaning);
void ClearEnterHint();

// Offers two choices by their first letters. Two empty lines clear the offer.
void ShowEntryHints(std::string_view line1, std::string_view line2);

// --- Fields. No value, or an empty text, means that the user has left the field.

std::string AskText(frontend::Workstation& station, int column, int maxLength = MaxNameLength);
std::optional<int> AskNumber(frontend::Workstation& station, int column, int min, int max);

// With the hint that Enter stands for a single file.
std::optional<int> AskFirstFrame(frontend::Workstation& station, int column,
                                 int maxFrame = MaxFrame);

// The frames of an input; without a first frame it is a single file.
std::optional<Sequence> AskFrames(frontend::Workstation& station, std::string name, int firstColumn,
                                  int lastColumn, int maxFrame = MaxFrame);

// An output with as many files as the input. Only a sequence is asked for its first frame.
std::optional<Sequence> AskOutputFrames(frontend::Workstation& station, std::string name,
                                        const Sequence& input, int column, int maxFrame = MaxFrame);

// The name of one of the archive's images, without its frame number.
std::optional<std::string> PickImage(frontend::Workstation& station, std::string_view title,
                                     std::string_view prompt);

std::string ImagePath(const frontend::PathSettings& paths, std::string_view name);

} // namespace ferrow
