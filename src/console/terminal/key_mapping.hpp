// The keys of the PC keyboard that have no character, as terminals send them
// and as the PC delivers them: the scan code of each function and cursor key
// with Shift, Ctrl or Alt, the scan code of Alt with a letter, digit or
// punctuation key, and the terminal description's names of the keys. Plain
// tables and functions, so that they can be checked without a terminal.
#ifndef BARNVENT_CONSOLE_TERMINAL_KEY_MAPPING_HPP_
#define BARNVENT_CONSOLE_TERMINAL_KEY_MAPPING_HPP_

#include <span>
#include <string>

#include "console/console.hpp"

namespace barnvent {

enum class NamedKey {
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kHome,
  kUp,
  kPageUp,
  kLeft,
  kCentre,
  kRight,
  kEnd,
  kDown,
  kPageDown,
  kInsert,
  kDelete,
};

struct Modifiers {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
};

// The modifiers of xterm's key parameter m (2 Shift, 3 Alt, 5 Ctrl, ...):
// the bits of m - 1 are Shift, Alt, Ctrl and Meta, Meta taken as Alt. A
// parameter of 1 or less is no modifier.
Modifiers XtermModifiers(int m);

// The PC's scan code of `key` with `modifiers`: plain F1..F10 59..68, F11
// 133, F12 134, Home 71, Up 72, PgUp 73, Left 75, keypad centre 76, Right 77,
// End 79, Down 80, PgDn 81, Ins 82, Del 83; Shift+F1..F10 84..93, Ctrl+F1..F10
// 94..103, Alt+F1..F10 104..113, F11/F12 with Shift 135/136, Ctrl 137/138,
// Alt 139/140; Shift with a cursor key is the key itself; Ctrl with Left
// 115, Right 116, End 117, PgDn 118, Home 119, PgUp 132, Up 141, centre 143,
// Down 145, Ins 146, Del 147; Alt with Home 151, Up 152, PgUp 153, Left 155,
// Right 157, End 159, Down 160, PgDn 161, Ins 162, Del 163. Of several
// modifiers Alt counts first, then Ctrl. 0 where the PC has no such key
// (Alt with the keypad centre).
int PcScanCode(NamedKey key, Modifiers modifiers);

// The PC's scan code of Alt with the character key `ch` (either case):
// letters as on the keyboard's rows (Alt+Q 16 .. Alt+M 50), Alt+1..Alt+9 120..128,
// Alt+0 129, Alt+- 130, Alt+= 131, Alt+[ 26, Alt+] 27, Alt+; 39, Alt+' 40,
// Alt+` 41, Alt+\ 43, Alt+, 51, Alt+. 52, Alt+/ 53, Alt+Esc 1, Alt+Backspace
// (8 or 127) 14, Alt+Enter (13 or 10) 28, Alt+Tab 165. 0 for any other.
int AltScanCode(int ch);

// Shift+Tab, which a terminal sends as CSI Z.
inline constexpr int kScanShiftTab = 15;

// A key capability of a terminal description and the key it names.
struct CapabilityKey {
  std::string name;  // terminfo capability name: "kcuu1", "kf13", "kLFT5", ...
  Key key;
};

// Every key capability the program reads from the terminal description:
// the cursor and editing keys, the keypad's corners, centre and Enter,
// F1..F12 and their shifted (kf13..kf24), Ctrl (kf25..kf36), Ctrl+Shift
// (kf37..kf48, as Ctrl) and Alt (kf49..kf60) forms, Shift+Tab, and the
// modified cursor keys (kUP, kUP3, kUP5, ... for Shift, Alt and Ctrl).
std::span<const CapabilityKey> CapabilityKeys();

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_KEY_MAPPING_HPP_
