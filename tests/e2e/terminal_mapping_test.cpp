// The translations of the curses terminal that need no terminal: PC colours
// to curses colours and pairs, model characters to what is sent, and curses
// keys to the console's keys.
#include <gtest/gtest.h>

#include <set>

// Has to come before curses.h, which reads it to decide whether to declare the wide-character
// functions.
#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "console/console.hpp"
#include "console/terminal/cell_mapping.hpp"
#include "console/terminal/key_mapping.hpp"

namespace barnvent {
namespace {

// Red and blue trade places because the two numberings hold them in opposite bits: bit 0 and bit 2
// change over, bit 1 (green) stays, and so does the 8 that marks a bright colour. PC yellow, 14,
// is 8 + 6; 6 is binary 110 and turns into 011, so the result is 8 + 3, or 8 + COLOR_YELLOW.
TEST(CursesColour, SwapsRedAndBlueAndKeepsBright) {
  // PC: 1 blue, 3 cyan, 4 red, 6 brown; curses: 1 red, 3 yellow, 4 blue, 6 cyan.
  struct Case {
    const char* name;
    int pc;
    int curses;
  } kCases[] = {
      {"black", 0, COLOR_BLACK},
      {"blue", 1, COLOR_BLUE},
      {"green", 2, COLOR_GREEN},
      {"cyan", 3, COLOR_CYAN},
      {"red", 4, COLOR_RED},
      {"magenta", 5, COLOR_MAGENTA},
      {"brown", 6, COLOR_YELLOW},
      {"light grey", 7, COLOR_WHITE},
      {"dark grey", 8, 8 + COLOR_BLACK},
      {"light blue", 9, 8 + COLOR_BLUE},
      {"light cyan", 11, 8 + COLOR_CYAN},
      {"light red", 12, 8 + COLOR_RED},
      {"yellow", 14, 8 + COLOR_YELLOW},
      {"white", 15, 8 + COLOR_WHITE},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CursesColour(c.pc), c.curses) << "case " << c.name;
  }
}

TEST(ColourPairs, EveryCombinationHasItsOwnPairInRange) {
  // A set drops duplicates, so the sizes checked after the loops show whether two combinations
  // were given the same pair.
  std::set<int> sixteen;
  std::set<int> eight;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      const int pair = SixteenColourPair(fg, bg);
      // Pair 0 is left out here because curses reserves it for the terminal's default colours. 128
      // different pairs from 1 upward need a limit of at least 129.
      EXPECT_GE(pair, 1) << "fg " << fg << " bg " << bg;
      EXPECT_LT(pair, kSixteenColourPairs) << "fg " << fg << " bg " << bg;
      sixteen.insert(pair);
    }
    for (int fg = 0; fg < 8; ++fg) {
      const int pair = EightColourPair(fg, bg);
      // With eight colours 0 is a valid result, as light grey on black uses it; the 64
      // combinations then fill 0 to 63 at the least.
      EXPECT_GE(pair, 0) << "fg " << fg << " bg " << bg;
      EXPECT_LT(pair, kEightColourPairs) << "fg " << fg << " bg " << bg;
      eight.insert(pair);
    }
  }
  EXPECT_EQ(sixteen.size(), 128u);
  EXPECT_EQ(eight.size(), 64u);
  EXPECT_EQ(EightColourPair(7, 0), 0) << "light grey on black is the terminal's own pair";
  // 15 is 8 + 7, so it falls back to the pair of 7. The pair alone therefore cannot tell bright
  // text from normal text.
  EXPECT_EQ(EightColourPair(15, 0), 0) << "bright colours share the pair of their base colour";
}

TEST(ShownCharacter, AsciiStandsInForDrawingCharactersWithoutUnicode) {
  struct Case {
    const char* name;
    char32_t ch;
    // Expected when the second argument is true. Control characters become a question mark even
    // then, because a terminal would act on them instead of drawing them.
    char32_t unicode;
    // Expected when the second argument is false. The tilde, 0x7E, is the last character that
    // passes unchanged; 0x7F, right after it, is already replaced.
    char32_t ascii;
  } kCases[] = {
      {"top left corner", U'\u2554', U'\u2554', U'+'},
      {"top right corner", U'\u2557', U'\u2557', U'+'},
      {"bottom left corner", U'\u255A', U'\u255A', U'+'},
      {"bottom right corner", U'\u255D', U'\u255D', U'+'},
      {"double horizontal", U'\u2550', U'\u2550', U'-'},
      {"double vertical", U'\u2551', U'\u2551', U'|'},
      {"upper half block", U'\u2580', U'\u2580', U'#'},
      {"lower half block", U'\u2584', U'\u2584', U'#'},
      {"full block", U'\u2588', U'\u2588', U'#'},
      {"letter", U'A', U'A', U'A'},
      {"blank", U' ', U' ', U' '},
      {"tilde", U'~', U'~', U'~'},
      {"other non-ASCII", U'\u00E9', U'\u00E9', U'?'},
      {"control character", U'\x01', U'?', U'?'},
      {"delete", U'\x7F', U'?', U'?'},
      {"C1 control", U'\u0085', U'?', U'?'},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShownCharacter(c.ch, true), c.unicode) << "case " << c.name;
    EXPECT_EQ(ShownCharacter(c.ch, false), c.ascii) << "case " << c.name;
  }
}

TEST(TranslateKey, CursesKeysBecomeConsoleKeys) {
  using Kind = KeyEvent::Kind;
  struct Case {
    const char* name;
    // Tells whether code is a curses KEY_ number or a character. The two ranges overlap:
    // KEY_BACKSPACE is 263 in ncurses, which as a character would be U+0107.
    bool function_key;
    unsigned code;
    // The key is a character and a scan code. Keys without a character have 0 as the character,
    // and the scan code tells them apart: F1 to F10 run from 59 to 68, but F11 jumps to 133.
    // Interrupt, resize and ignored events carry an empty key.
    KeyEvent expected;
  } kCases[] = {
      {"letter", false, 'a', {Kind::kKey, {'a', 0}}},
      {"digit", false, '7', {Kind::kKey, {'7', 0}}},
      {"Latin-1 character", false, 0xE9, {Kind::kKey, {0xE9, 0}}},
      {"Ctrl+C", false, 3, {Kind::kInterrupt, {}}},
      {"Ctrl+H", false, 8, {Kind::kKey, {8, 0}}},
      {"DEL as Backspace", false, 127, {Kind::kKey, {8, 0}}},
      {"KEY_BACKSPACE", true, KEY_BACKSPACE, {Kind::kKey, {8, 0}}},
      {"carriage return", false, 13, {Kind::kKey, {13, 0}}},
      {"line feed", false, 10, {Kind::kKey, {13, 0}}},
      {"keypad Enter", true, KEY_ENTER, {Kind::kKey, {13, 0}}},
      {"keypad 0 in application mode", true, kKeypadCharacterBase + '0', {Kind::kKey, {'0', 0}}},
      {"keypad point in application mode",
       true,
       kKeypadCharacterBase + '.',
       {Kind::kKey, {'.', 0}}},
      {"keypad minus in application mode",
       true,
       kKeypadCharacterBase + '-',
       {Kind::kKey, {'-', 0}}},
      {"Esc", false, 27, {Kind::kKey, {27, 0}}},
      {"Tab", false, 9, {Kind::kKey, {9, 0}}},
      {"NUL", false, 0, {Kind::kIgnored, {}}},
      {"beyond Latin-1", false, 0x20AC, {Kind::kIgnored, {}}},
      {"F1", true, static_cast<unsigned>(KEY_F(1)), {Kind::kKey, {0, 59}}},
      {"F10", true, static_cast<unsigned>(KEY_F(10)), {Kind::kKey, {0, 68}}},
      {"F11", true, static_cast<unsigned>(KEY_F(11)), {Kind::kKey, {0, 133}}},
      {"F12", true, static_cast<unsigned>(KEY_F(12)), {Kind::kKey, {0, 134}}},
      {"Home", true, KEY_HOME, {Kind::kKey, {0, 71}}},
      {"Up", true, KEY_UP, {Kind::kKey, {0, 72}}},
      {"PgUp", true, KEY_PPAGE, {Kind::kKey, {0, 73}}},
      {"Left", true, KEY_LEFT, {Kind::kKey, {0, 75}}},
      {"Right", true, KEY_RIGHT, {Kind::kKey, {0, 77}}},
      {"End", true, KEY_END, {Kind::kKey, {0, 79}}},
      {"Down", true, KEY_DOWN, {Kind::kKey, {0, 80}}},
      {"PgDn", true, KEY_NPAGE, {Kind::kKey, {0, 81}}},
      {"Ins", true, KEY_IC, {Kind::kKey, {0, 82}}},
      {"Del", true, KEY_DC, {Kind::kKey, {0, 83}}},
      {"resize", true, KEY_RESIZE, {Kind::kResize, {}}},
      {"mouse", true, KEY_MOUSE, {Kind::kIgnored, {}}},
      {"F20", true, static_cast<unsigned>(KEY_F(20)), {Kind::kIgnored, {}}},
  };
  for (const Case& c : kCases) {
    const KeyEvent got = TranslateKey(c.function_key, c.code);
    // Compares whole events, so a right character with a stray scan code fails too; the parts are
    // printed by hand to show which one differs.
    EXPECT_TRUE(got == c.expected) << "case " << c.name << ": kind " << static_cast<int>(got.kind)
                                   << " ch " << got.key.ch << " scan " << got.key.scan;
  }
}

}  // namespace
}  // namespace barnvent
