/*
 * Sorts the text into commands and labels once, in the constructor, so that running a batch only
 * moves an index. Blank lines and labels take no place among the commands; a label holds the index
 * of the command that follows it.
 */
#include "standins/command/batch.h"

#include "platform/base/text.h"
#include "standins/command/syntax.h"

namespace command {
namespace {

// A label ends at its first blank: ":12 ----- demo12.6rn -----" is the label 12.
std::string labelName(std::string_view text) {
    text = base::trim(text);
    if (text.starts_with(':')) {
        text.remove_prefix(1);
    }
    return base::toUpper(cutFirstWord(text).word);
}

} // namespace

Batch::Batch(std::string_view text) {
    for (std::string& line : base::splitLines(text)) {
        const std::string_view content = base::trim(line);
        if (content.starts_with(':')) {
            // try_emplace keeps the first of two equal labels. A label behind the last command
            // gets commands_.size(), so a jump to it ends the batch.
            labels_.try_emplace(labelName(content), commands_.size());
        } else if (!content.empty()) {
            commands_.push_back(std::move(line));
        }
    }
}

std::optional<std::string> Batch::nextCommand() {
    if (next_ == commands_.size()) {
        return std::nullopt;
    }
    return commands_[next_++];
}

bool Batch::jumpTo(std::string_view label) {
    const auto found = labels_.find(labelName(label));
    if (found == labels_.end()) {
        return false;
    }
    next_ = found->second;
    return true;
}

} // namespace command
