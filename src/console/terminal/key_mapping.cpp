#include "console/terminal/key_mapping.hpp"

#define NCURSES_WIDECHAR 1
#include <curses.h>

namespace barnvent {
namespace {

constexpr int kScanShiftTab = 15;
constexpr int kScanF1 = 59;
constexpr int kScanF11 = 133;
constexpr int kScanF12 = 134;
constexpr int kScanKeypadCentre = 76;

KeyEvent Char(int ch) { return {KeyEvent::Kind::kKey, Key{ch, 0}}; }
KeyEvent Scan(int scan) { return {KeyEvent::Kind::kKey, Key{0, scan}}; }

KeyEvent TranslateCharacter(unsigned code) {
  switch (code) {
    case 3:
      return {KeyEvent::Kind::kInterrupt, {}};
    case 8:
    case 127:
      return Char(kKeyBackspace);
    case 10:
    case 13:
      return Char(kKeyEnter);
    default:
      if (code == 0 || code > 255) return {};
      return Char(static_cast<int>(code));
  }
}

KeyEvent TranslateKeyCode(unsigned code) {
  const int c = static_cast<int>(code);
  if (c > kKeypadCharacterBase && c < kKeypadCharacterBase + 128)
    return Char(c - kKeypadCharacterBase);
  if (c >= KEY_F(1) && c <= KEY_F(10)) return Scan(kScanF1 + (c - KEY_F(1)));
  switch (c) {
    case KEY_BACKSPACE:
      return Char(kKeyBackspace);
    case KEY_ENTER:
      return Char(kKeyEnter);
    case KEY_F(11):
      return Scan(kScanF11);
    case KEY_F(12):
      return Scan(kScanF12);
    case KEY_HOME:
    case KEY_A1:
      return Scan(kScanHome);
    case KEY_UP:
      return Scan(kScanUp);
    case KEY_PPAGE:
    case KEY_A3:
      return Scan(kScanPageUp);
    case KEY_LEFT:
      return Scan(kScanLeft);
    case KEY_B2:
      return Scan(kScanKeypadCentre);
    case KEY_RIGHT:
      return Scan(kScanRight);
    case KEY_END:
    case KEY_C1:
      return Scan(kScanEnd);
    case KEY_DOWN:
      return Scan(kScanDown);
    case KEY_NPAGE:
    case KEY_C3:
      return Scan(kScanPageDown);
    case KEY_IC:
      return Scan(kScanInsert);
    case KEY_DC:
      return Scan(kScanDelete);
    case KEY_BTAB:
      return Scan(kScanShiftTab);
    case KEY_RESIZE:
      return {KeyEvent::Kind::kResize, {}};
    default:
      return {};
  }
}

}  // namespace

KeyEvent TranslateKey(bool function_key, unsigned code) {
  return function_key ? TranslateKeyCode(code) : TranslateCharacter(code);
}

}  // namespace barnvent
