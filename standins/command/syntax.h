// Taking a command line apart: variables, redirection and the command word.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace command {

// A command that cannot be carried out. what() is the message for the user.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What becomes of a %name% that is not set. File names may hold a % too, so only batches drop it.
enum class Unset : std::uint8_t { Dropped, Kept };

std::string expandVariables(std::string_view line, Unset unset);

struct Redirection {
    std::string path;
    bool appends = false;
};

struct Statement {
    std::string text; // the line without its redirection
    std::optional<Redirection> redirection;
};

// A digit before the > belongs to the text: "echo 255>list" writes 255.
Statement parseStatement(std::string_view line);

struct Phrase {
    std::string_view word;
    std::string_view tail; // with every blank
};

// Cuts behind the first word, which ends at a blank.
Phrase cutFirstWord(std::string_view text);

// The same for the name of an internal command, which needs no blank: "cd\", "echo.", "copy/b".
Phrase cutKeyword(std::string_view text);

} // namespace command
