/*
 * Cuts lines by single characters, without any quoting: a blank or a > has its meaning wherever it
 * stands. Phrases are views into the caller's text, which has to outlive them, while expanded
 * lines and statements own their text.
 */
#include "standins/command/syntax.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/dos/program.h"

namespace command {
namespace {

constexpr std::string_view Blanks = " \t";

// Takes the first word off `text`, with the blanks before it.
std::string_view takeWord(std::string_view& text, std::string_view endings) {
    text = base::skipLeading(text, Blanks);
    // The ending itself stays in `text`; echo relies on finding it at the start of its tail.
    // Without an ending the whole rest is the word.
    const std::string_view word = text.substr(0, text.find_first_of(endings));
    text.remove_prefix(word.size());
    return word;
}

// What the name between two percent signs stands for, if it is a reference at all.
std::optional<std::string> valueOf(std::string_view name, Unset unset) {
    // A blank rules out a reference, so "50% of 60%" stays as it is.
    if (name.find_first_of(Blanks) != std::string_view::npos) {
        return std::nullopt;
    }
    auto value = dos::environment(base::toUpper(name));
    if (!value && unset == Unset::Dropped) {
        // An empty name is a doubled percent sign, which a batch reduces to one.
        return name.empty() ? "%" : "";
    }
    return value;
}

} // namespace

std::string expandVariables(std::string_view line, Unset unset) {
    std::string expanded;
    while (!line.empty()) {
        const std::size_t close = line.front() == '%' ? line.find('%', 1) : std::string_view::npos;
        const auto value = close == std::string_view::npos
                               ? std::nullopt
                               : valueOf(line.substr(1, close - 1), unset);
        if (value) {
            // The value is not scanned again, so a percent sign in it stays.
            expanded += *value;
            line.remove_prefix(close + 1);
        } else {
            // Only the opening sign is passed on, so the closing one may open the next reference:
            // with A=1 and x unset but kept, "%x%A%" gives "%x1".
            expanded += line.front();
            line.remove_prefix(1);
        }
    }
    return expanded;
}

Statement parseStatement(std::string_view line) {
    if (line.find_first_of("<|") != std::string_view::npos) {
        throw Failure("Only output can be redirected, and only with >");
    }
    Statement statement;
    // What stands behind the path returns to the text: "dir>list /w" runs "dir /w". Of several
    // redirections the last one counts, and the files of the others are not created.
    while (base::contains(line, '>')) {
        const std::size_t sign = line.find('>');
        const bool appends = line.substr(sign).starts_with(">>");
        statement.text += line.substr(0, sign);
        line.remove_prefix(sign + (appends ? 2 : 1));

        const std::string_view path = takeWord(line, " \t>");
        if (path.empty()) {
            throw Failure("Syntax error");
        }
        statement.redirection = Redirection{std::string(path), appends};
    }
    statement.text += line;
    return statement;
}

Phrase cutFirstWord(std::string_view text) {
    const std::string_view word = takeWord(text, Blanks);
    return {word, text};
}

Phrase cutKeyword(std::string_view text) {
    const std::string_view word = takeWord(text, " \t\\./");
    return {word, text};
}

} // namespace command
