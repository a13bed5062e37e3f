/*
 * Looks a name up in the environment and, if it is unset there, in the settings file, which is
 * read afresh for each such lookup. findSetting walks the lines in pieces and valueOn tests one
 * piece. ReportStream turns a setting into the function that its text goes to.
 */
#include "tools/lib/support/settings.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/dos/file.h"
#include "platform/dos/program.h"

namespace tools {
namespace {

constexpr std::string_view SettingsFile = "/tess.env";

// The rest of a longer line counts as a further line.
constexpr std::size_t MaxLineLength = 127;

std::optional<std::string> valueOn(std::string_view line, std::string_view name) {
    line = base::skipLeading(line);
    const std::string_view word = line.substr(0, line.find_first_of(base::WhiteSpace));
    // Without the first test an empty name would match a blank line.
    if (word.empty() || word != name) {
        return std::nullopt;
    }
    return std::string(base::skipLeading(line.substr(word.size())));
}

} // namespace

std::optional<std::string> findSetting(std::string_view text, std::string_view name) {
    for (const std::string& line : base::splitLines(text)) {
        // A line of 300 characters is tried at 0, 127 and 254, so a name can match at the start of
        // a later piece, and a value ends with its piece.
        for (std::size_t start = 0; start < line.size(); start += MaxLineLength) {
            if (auto value = valueOn(std::string_view(line).substr(start, MaxLineLength), name)) {
                return value;
            }
        }
    }
    return std::nullopt;
}

std::optional<std::string> ourGetEnv(std::string_view name) {
    if (auto value = dos::environment(name)) {
        return value;
    }
    // A file that cannot be read counts as one without the setting.
    try {
        return findSetting(dos::readTextFile(SettingsFile), name);
    } catch (const dos::Error&) {
        return std::nullopt;
    }
}

std::string getDefault(std::string_view name, std::string_view fallback) {
    return ourGetEnv(name).value_or(std::string(fallback));
}

ReportStream::ReportStream(std::string_view setting) {
    if (const auto value = ourGetEnv(setting)) {
        print_ = value == "stdout" || value == "STDOUT" ? dos::print : dos::printError;
    }
}

void ReportStream::print(std::string_view text) const {
    if (print_ != nullptr) {
        print_(text);
    }
}

} // namespace tools
