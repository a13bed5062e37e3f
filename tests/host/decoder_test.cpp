/*
 * Checks the decoder that turns a terminal's byte stream into keystrokes and mouse reports. Each
 * case is fed to one decoder whole and to another byte by byte, and both must give the same
 * events, since a terminal may cut a sequence anywhere. A second test covers the one case that
 * needs time to decide, an Esc that may or may not begin a sequence.
 */
#include <gtest/gtest.h>

#include "host/terminal/decoder.h"
#include "platform/base/keys.h"

namespace host {
namespace {

using Action = MouseReport::Action;
using Events = std::vector<TerminalEvent>;

Keystroke extended(char key) { return {key, true}; }

TEST(Decoder, UnderstandsSequencesHoweverTheyAreCutUp) {
    // Characters outside the code page and broken UTF-8 are dropped, but the x after a lone lead
    // byte survives. Mouse places count from 1 in the stream and from 0 in the report, so 300;25
    // becomes 299, 24. The older form adds 33 instead: 0xC8 - 33 = 167. In 18 the button is 2, the
    // right one, and 16 is a modifier that is ignored.
    const std::vector<std::pair<std::string, Events>> cases = {
        {"a\r\n\x7F", {Keystroke{'a'}, Keystroke{13}, Keystroke{13}, Keystroke{8}}},
        {"é╚", {Keystroke{0x82}, Keystroke{0xC8}}}, // the second has the code of Key::Up
        {"€😀♥\xC3x\x80", {Keystroke{'x'}}},
        {"\x1B[A\x1BOB\x1B[1;5C", {extended(Key::Up), extended(Key::Down), extended(Key::Right)}},
        {"\x1B[3~\x1B[6;2~\x1B[4~",
         {extended(Key::Delete), extended(Key::PageDown), extended(Key::End)}},
        {"\x1BOP\x1B[[E\x1B[21~",
         {extended(Key::function(1)), extended(Key::function(5)), extended(Key::function(10))}},
        {"\x1B\x1B[D\x1By",
         {Keystroke{Key::Esc}, extended(Key::Left), Keystroke{Key::Esc}, Keystroke{'y'}}},
        {"\x1B[24~\x1B[I\x1B[?1;2c\x1B[<1M\x1B[1\x11", {Keystroke{0x11}}},
        {"\x1B[<35;300;25M", {MouseReport{299, 24}}},
        {"\x1B[<18;1;2M\x1B[<1;1;2m",
         {MouseReport{0, 1, Action::Press, MouseButton::Right},
          MouseReport{0, 1, Action::Release, MouseButton::Middle}}},
        {"\x1B[<32;5;5M\x1B[<64;5;5M", {MouseReport{4, 4}, MouseReport{4, 4}}}, // a drag, the wheel
        {"\x1B[M !\xC8\x1B[M#!!",
         {MouseReport{0, 167, Action::Press}, MouseReport{0, 0, Action::ReleaseAll}}},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(Decoder().feed(bytes), expected) << bytes;

        Decoder decoder;
        Events events;
        // A reference, so that the view of one byte points into the case's string.
        for (const char& byte : bytes) {
            std::ranges::copy(decoder.feed({&byte, 1}), std::back_inserter(events));
        }
        EXPECT_EQ(events, expected) << bytes;
        // Nothing may be left pending, or the decoder would still name a time to wait.
        EXPECT_FALSE(decoder.patience()) << bytes;
    }
}

TEST(Decoder, OnlyAnEscapeThatStandsAloneBecomesTheKeyAndSoon) {
    Decoder decoder;
    EXPECT_EQ(decoder.feed("\x1B"), Events{});
    EXPECT_LT(decoder.patience().value(), std::chrono::milliseconds(20));
    EXPECT_EQ(decoder.giveUp(), Keystroke{Key::Esc});

    // An unfinished sequence yields no key when given up, and it must be forgotten, or the a would
    // be taken as part of it.
    decoder.feed("\x1B[<35;1");
    EXPECT_EQ(decoder.giveUp(), std::nullopt);
    EXPECT_EQ(decoder.feed("a"), Events{Keystroke{'a'}});
}

} // namespace
} // namespace host
