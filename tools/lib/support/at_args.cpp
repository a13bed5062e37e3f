#include "tools/lib/support/at_args.h"

#include <algorithm>
#include <set>

#include "tools/lib/support/error.h"
#include "tools/lib/support/files.h"
#include "tools/lib/support/tool.h"

namespace tools {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view At = "-@";
constexpr std::string_view Separators = "\0 \t\r\n\v\f\x1A"sv;

// A pipe or a device tells no length beforehand, and may have no end.
constexpr std::size_t MaxPipedBytes = 1 << 20;

// Removes the text up to and including the first of `ends`, and gives it without that end.
std::string_view takeUpTo(std::string_view& text, std::string_view ends) {
    const std::string_view taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

std::optional<base::Bytes> readWhole(dos::File& file) {
    try {
        if (file.isRegular()) {
            return file.readToEnd();
        }
        base::Bytes bytes(MaxPipedBytes + 1);
        bytes.resize(file.read(bytes));
        return bytes.size() <= MaxPipedBytes ? std::optional(bytes) : std::nullopt;
    } catch (const dos::Error&) {
        return std::nullopt;
    }
}

dos::Arguments readWords(std::string_view name, MustExist mustExist) {
    std::optional<dos::File> file = ourOpen(name);
    if (!file) {
        if (mustExist == MustExist::No) {
            return {};
        }
        Error("%s: file %s not found\n", getPgmName(), name);
        usage();
    }
    const std::optional<base::Bytes> bytes = readWhole(*file);
    if (!bytes) {
        Error("getFileArgs: Error reading file %s\n", name);
        ourExit(ExitCode::ReadFailed);
    }
    return splitArgumentFile(base::asText(*bytes));
}

// The argument files that are being read, each named by the one before it.
class Nesting {
public:
    bool empty() const { return levels_.empty(); }

    // Comparing names is enough: however a cycle spells them, its second round repeats its first.
    void enter(const std::string& name, MustExist mustExist) {
        if (!names_.insert(name).second) {
            Error("getFileArgs: file %s names itself\n", name);
            ourExit(ExitCode::ReadFailed);
        }
        levels_.push_back({name, readWords(name, mustExist)});
    }

    // The next word of the innermost file; at its end nothing, and that file is left.
    std::optional<std::string> nextWord() {
        Level& level = levels_.back();
        if (level.taken < level.words.size()) {
            return std::move(level.words[level.taken++]);
        }
        names_.erase(level.name);
        levels_.pop_back();
        return std::nullopt;
    }

private:
    struct Level {
        std::string name;
        dos::Arguments words;
        std::size_t taken = 0;
    };

    std::vector<Level> levels_;
    std::set<std::string> names_;
};

} // namespace

dos::Arguments splitArgumentFile(std::string_view text) {
    dos::Arguments words;
    while (!text.empty()) {
        if (text.front() == '#') {
            takeUpTo(text, "\n");
        } else if (text.front() == '"') {
            text.remove_prefix(1);
            // No argument can hold a NUL, so one inside quotes ends the text.
            const std::string_view quoted = takeUpTo(text, "\"");
            words.emplace_back(quoted.substr(0, quoted.find('\0')));
        } else if (const std::string_view word = takeUpTo(text, Separators); !word.empty()) {
            words.emplace_back(word);
        }
    }
    return words;
}

void getFileArgs(dos::Arguments& arguments, const std::string& name, MustExist mustExist) {
    Nesting files;
    files.enter(name, mustExist);
    while (!files.empty()) {
        const std::optional<std::string> word = files.nextWord();
        if (!word) {
            continue;
        }
        if (word != At) {
            arguments.push_back(*word);
        } else if (const std::optional<std::string> nested = files.nextWord()) {
            files.enter(*nested, MustExist::Yes);
        } else {
            Error("getFileArgs: -@ argument with no filename!\n");
        }
    }
}

dos::Arguments initAtArgs(const dos::Arguments& arguments,
                          const std::optional<std::string>& defaultFile) {
    dos::Arguments expanded;
    if (defaultFile) {
        getFileArgs(expanded, *defaultFile, MustExist::No);
    }
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument != At) {
            expanded.push_back(*argument);
        } else if (++argument != arguments.end()) {
            getFileArgs(expanded, *argument, MustExist::Yes);
        } else {
            Error("%s: '-@' more values expected\n", getPgmName());
            usage();
        }
    }
    return expanded;
}

} // namespace tools
