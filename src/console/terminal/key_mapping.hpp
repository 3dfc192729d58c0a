// What a key read from curses means to the program: a key for the console (a
// character, or 0 and a PC scan code), the interrupt key, a change of the
// terminal's size, or nothing.
#ifndef BARNVENT_CONSOLE_TERMINAL_KEY_MAPPING_HPP_
#define BARNVENT_CONSOLE_TERMINAL_KEY_MAPPING_HPP_

#include "console/console.hpp"

namespace barnvent {

struct KeyEvent {
  enum class Kind { kKey, kInterrupt, kResize, kIgnored };
  Kind kind = Kind::kIgnored;
  Key key;
  bool operator==(const KeyEvent& other) const {
    return kind == other.kind && key.ch == other.key.ch && key.scan == other.key.scan;
  }
};

// `code` as wget_wch delivered it: a character when `function_key` is false,
// a curses KEY_* code when it is true (wget_wch returned KEY_CODE_YES).
// Characters: 3 is the interrupt; 8, 127 are Backspace (8); 10, 13 are Enter
// (13); 1..255 otherwise pass as they are; 0 and anything beyond 255 are
// ignored. Key codes: Backspace, Enter and the keypad's Enter as the
// characters 8 and 13; F1..F10 scan 59..68, F11 133, F12 134, Home 71, Up 72,
// PgUp 73, Left 75, keypad centre 76, Right 77, End 79, Down 80, PgDn 81,
// Ins 82, Del 83, Shift+Tab 15; KEY_RESIZE a resize; any other code ignored.
// Key codes from kKeypadCharacterBase on are the keypad's characters in its
// application mode (ESC O p for 0 and so on), which curses is told to
// deliver as that code plus the character; they become the character itself,
// so that numbers can be typed on the keypad of any terminal.
KeyEvent TranslateKey(bool function_key, unsigned code);

inline constexpr int kKeypadCharacterBase = 0x1000;

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_KEY_MAPPING_HPP_
