// The names of the PC's keys.
#pragma once

namespace Key {

// The first of the two codes of a key that has no character; its scan code follows.
inline constexpr char Extended = 0;

inline constexpr char CtrlC = 3;
inline constexpr char Backspace = 8;
inline constexpr char Tab = 9;
inline constexpr char Enter = 13;
inline constexpr char CtrlZ = 26;
inline constexpr char Esc = 27;
inline constexpr char Space = ' ';

// An extended key in one code, as menus answer it: its scan code plus 128.
constexpr char fromScanCode(char scanCode) { return static_cast<char>(scanCode + 128); }
constexpr char scanCode(char key) { return static_cast<char>(key - 128); }

// F1 to F10.
constexpr char function(int number) { return fromScanCode(static_cast<char>(58 + number)); }

inline constexpr char Home = fromScanCode(71);
inline constexpr char Up = fromScanCode(72);
inline constexpr char PageUp = fromScanCode(73);
inline constexpr char Left = fromScanCode(75);
inline constexpr char Right = fromScanCode(77);
inline constexpr char End = fromScanCode(79);
inline constexpr char Down = fromScanCode(80);
inline constexpr char PageDown = fromScanCode(81);
inline constexpr char Insert = fromScanCode(82);
inline constexpr char Delete = fromScanCode(83);

} // namespace Key
