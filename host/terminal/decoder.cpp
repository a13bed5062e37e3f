/*
 * Cuts the terminal's bytes into keys and mouse reports. feed() adds the bytes to pending_ and
 * takes complete tokens off its front until firstToken() finds none; a token without an event is
 * dropped in silence. What stays behind is the start of something unfinished. patience() says how
 * long that may wait for its rest, and giveUp() then empties pending_.
 */
#include "host/terminal/decoder.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/base/keys.h"
#include "platform/base/text.h"

namespace host {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view LoneEscape = "\x1B";
constexpr char Rubout = 0x7F;

// The front of the input, once it is complete.
struct Token {
    // The bytes to take off the input, with or without an event. It must not be 0, or feed() would
    // loop for ever.
    std::size_t length = 0;
    std::optional<TerminalEvent> event;
};

// By what follows "ESC [" or "ESC O", without any modifiers.
std::optional<TerminalEvent> namedKey(std::string_view name) {
    static const std::map<std::string_view, char> keys = {
        {"A", Key::Up},
        {"B", Key::Down},
        {"C", Key::Right},
        {"D", Key::Left},
        {"H", Key::Home},
        {"F", Key::End},
        {"1~", Key::Home},
        {"2~", Key::Insert},
        {"3~", Key::Delete},
        {"4~", Key::End},
        {"5~", Key::PageUp},
        {"6~", Key::PageDown},
        {"7~", Key::Home},
        {"8~", Key::End},
        {"P", Key::function(1)},
        {"Q", Key::function(2)},
        {"R", Key::function(3)},
        {"S", Key::function(4)},
        {"11~", Key::function(1)},
        {"12~", Key::function(2)},
        {"13~", Key::function(3)},
        {"14~", Key::function(4)},
        {"15~", Key::function(5)},
        {"17~", Key::function(6)},
        {"18~", Key::function(7)},
        {"19~", Key::function(8)},
        {"20~", Key::function(9)},
        {"21~", Key::function(10)},
        // The Linux console
        {"[A", Key::function(1)},
        {"[B", Key::function(2)},
        {"[C", Key::function(3)},
        {"[D", Key::function(4)},
        {"[E", Key::function(5)},
    };
    const auto found = keys.find(name);
    if (found == keys.end()) {
        return std::nullopt;
    }
    return Keystroke{.code = found->second, .extended = true};
}

MouseReport mouseReport(int code, int column, int row, bool released) {
    constexpr int ButtonBits = 3;
    constexpr int MotionOrWheelBits = 32 | 64 | 128;
    using Action = MouseReport::Action;

    MouseReport report{column - 1, row - 1};
    // This test comes first, because movement without a button has the code 35, whose low bits
    // would pass for a release. The bits 4, 8 and 16 are not looked at, so a press with a modifier
    // is still a press.
    if ((code & MotionOrWheelBits) != 0) {
        return report;
    }
    if ((code & ButtonBits) == ButtonBits) {
        report.action = Action::ReleaseAll;
    } else {
        report.action = released ? Action::Release : Action::Press;
        report.button = static_cast<MouseButton>(code & ButtonBits);
    }
    return report;
}

// "<code;column;row" and M, or m for a release.
std::optional<TerminalEvent> decimalMouseReport(std::string_view body) {
    const auto fields = base::split(body, "<;Mm");
    // A lambda, so that no field is touched before their number has been checked.
    const auto field = [&](int i) { return base::parseNumber<short>(fields[i]).value_or(0); };
    if (fields.size() != 3) {
        return std::nullopt;
    }
    return mouseReport(field(0), field(1), field(2), body.back() == 'm');
}

std::optional<TerminalEvent> eventOf(std::string_view body) {
    if (body.starts_with('<')) {
        return decimalMouseReport(body);
    }
    if (body.ends_with('~')) {
        // Drops the modifiers: "3;5~" becomes "3~", which is Delete.
        return namedKey(std::string(body.substr(0, body.find_first_of(";~"))) + '~');
    }
    // Here the last letter alone names the key, so "1;5A" is looked up as "A". The names of the
    // Linux console, such as "[A", need their bracket, or F1 would turn into Up.
    return namedKey(body.starts_with('[') ? body : body.substr(body.size() - 1));
}

// Of input that begins with "ESC [" or "ESC O".
std::optional<Token> firstSequence(std::string_view input) {
    // Older terminals report the mouse in three raw bytes.
    if (input.starts_with("\x1B[M")) {
        if (input.size() < 6) {
            return std::nullopt;
        }
        // Each byte is sent with 32 added: a blank, "!" and "!" are code 0 at column 1 and row 1,
        // a press in the top left cell. A release has no mark of its own here and shows in the
        // button bits.
        return Token{6, mouseReport(input[3] - ' ', input[4] - ' ', input[5] - ' ', false)};
    }
    // The second bracket belongs to the name. If the search began there, it would take the bracket
    // for the end of the sequence, and the letter after it would count as typed.
    const std::size_t parameters = input.starts_with("\x1B[[") ? 3 : 2;
    const std::size_t last = input.find_first_not_of("0123456789;:<=>?", parameters);
    if (last == std::string_view::npos) {
        return std::nullopt;
    }
    // A control character, such as the ESC of another sequence, breaks this one off. Only the
    // bytes before it are dropped, and it begins the next token.
    if (input[last] < Key::Space) {
        return Token{last};
    }
    // In "ESC [1;5A" the final letter is at index 5, so the token is 6 bytes long and its body is
    // "1;5A".
    return Token{last + 1, eventOf(input.substr(2, last - 1))};
}

std::optional<Token> firstToken(std::string_view input) {
    // This may be the Esc key or the start of a sequence. Only the time that passes can tell, so
    // giveUp() decides.
    if (input == LoneEscape) {
        return std::nullopt;
    }
    if (input.starts_with("\x1B[") || input.starts_with("\x1BO")) {
        return firstSequence(input);
    }
    if (input.starts_with(Rubout)) {
        return Token{1, Keystroke{Key::Backspace}};
    }
    if (input.starts_with('\n')) {
        return Token{1, Keystroke{Key::Enter}};
    }
    if (input.starts_with(Key::Extended)) {
        return Token{1};
    }
    const auto character = firstCharacter(input);
    // Without a character the bytes stay in pending_ until feed() brings more.
    return character ? std::optional(Token{character->length, character->keystroke}) : std::nullopt;
}

} // namespace

std::vector<TerminalEvent> Decoder::feed(std::string_view bytes) {
    pending_ += bytes;
    std::vector<TerminalEvent> events;
    while (const auto token = firstToken(pending_)) {
        if (token->event) {
            events.push_back(*token->event);
        }
        pending_.erase(0, token->length);
    }
    return events;
}

// A terminal sends a sequence in one piece, so an ESC that stands alone is nearly sure to be the
// key. Anything longer is no key, and may take its time over a slow line.
std::optional<std::chrono::milliseconds> Decoder::patience() const {
    if (pending_.empty()) {
        return std::nullopt;
    }
    return pending_ == LoneEscape ? 10ms : 500ms;
}

std::optional<Keystroke> Decoder::giveUp() {
    // The exchange empties pending_ in either case, so the remains of a broken sequence cannot
    // spoil the next key.
    const bool isKey = std::exchange(pending_, {}) == LoneEscape;
    return isKey ? std::optional(Keystroke{Key::Esc}) : std::nullopt;
}

} // namespace host
