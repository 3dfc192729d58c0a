// How the real terminal shows a cell of the screen model: PC colours as
// curses colours and pairs, and the characters a terminal is sent.
#include "console/terminal/cell_mapping.hpp"

#include <gtest/gtest.h>

#include <set>

namespace barnvent {
namespace {

// curses' colour numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white, and 8 more for the bright ones.
constexpr int kCursesRed = 1;
constexpr int kCursesYellow = 3;
constexpr int kCursesBlue = 4;
constexpr int kCursesCyan = 6;
constexpr int kCursesWhite = 7;

// PC colours hold blue in bit 0 and red in bit 2, curses the other way round, so the two bits
// change places while green (bit 1) and bright (bit 3) stay. Brown, 6 = 110, becomes 011 = 3;
// light cyan, 11 = 1011, becomes 1110 = 14. Green and magenta read the same from both ends and
// keep their numbers.
TEST(CursesColour, SwapsRedAndBlueAndKeepsBright) {
  struct Case {
    const char* name;
    int pc;
    int curses;
  } kCases[] = {
      {"black", 0, 0},
      {"blue", 1, kCursesBlue},
      {"green", 2, 2},
      {"cyan", 3, kCursesCyan},
      {"red", 4, kCursesRed},
      {"magenta", 5, 5},
      {"brown", 6, kCursesYellow},
      {"light grey", 7, kCursesWhite},
      {"dark grey", 8, 8},
      {"light blue", 9, 8 + kCursesBlue},
      {"light cyan", 11, 8 + kCursesCyan},
      {"light red", 12, 8 + kCursesRed},
      {"yellow", 14, 8 + kCursesYellow},
      {"white", 15, 8 + kCursesWhite},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(CursesColour(c.pc), c.curses) << "case " << c.name;
  }
}

// Curses reserves pair 0 for the terminal's default colours. The sixteen-colour numbering
// therefore starts at 1, while the eight-colour one gives 0 to light grey on black, the
// combination that needs no pair of its own.
TEST(ColourPairs, EveryCombinationHasItsOwnPairInRange) {
  std::set<int> sixteen;
  std::set<int> eight;
  for (int bg = 0; bg < 8; ++bg) {
    for (int fg = 0; fg < 16; ++fg) {
      const int pair = SixteenColourPair(fg, bg);
      EXPECT_GE(pair, 1) << "fg " << fg << " bg " << bg;
      EXPECT_LT(pair, kSixteenColourPairs) << "fg " << fg << " bg " << bg;
      sixteen.insert(pair);
    }
    for (int fg = 0; fg < 8; ++fg) {
      const int pair = EightColourPair(fg, bg);
      EXPECT_GE(pair, 0) << "fg " << fg << " bg " << bg;
      EXPECT_LT(pair, kEightColourPairs) << "fg " << fg << " bg " << bg;
      eight.insert(pair);
    }
  }
  // A set drops repeats, so 8 backgrounds times 16 foregrounds giving 128 entries means that no
  // two combinations share a pair; likewise 8 times 8 gives 64.
  EXPECT_EQ(sixteen.size(), 128u);
  EXPECT_EQ(eight.size(), 64u);
  EXPECT_EQ(EightColourPair(7, 0), 0) << "light grey on black is the terminal's own pair";
  EXPECT_EQ(EightColourPair(15, 0), 0) << "bright colours share the pair of their base colour";
}

// The second argument tells whether the terminal can show Unicode. Control characters become '?'
// in both modes, because a terminal would act on them instead of showing them. Without Unicode,
// frame and block characters get a lookalike and other non-ASCII characters become '?'.
TEST(ShownCharacter, AsciiStandsInForDrawingCharactersWithoutUnicode) {
  struct Case {
    const char* name;
    char32_t ch;
    char32_t unicode;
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
      {"typed e acute", U'\u00E9', U'\u00E9', U'?'},
      {"typed minus sign", U'\u2212', U'\u2212', U'?'},
      {"control character", U'\x01', U'?', U'?'},
      {"delete", U'\x7F', U'?', U'?'},
      {"C1 control", U'\u0085', U'?', U'?'},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShownCharacter(c.ch, true), c.unicode) << "case " << c.name;
    EXPECT_EQ(ShownCharacter(c.ch, false), c.ascii) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
