/*
 * Drives ShowIntroduction through a scripted terminal and checks the three screens it shows, the
 * cursor at each wait, and both ways out: the third key or the interrupt key. Most checks rest on
 * one device: when the script has no key left, the read throws ScriptExhausted, which stops the
 * run at that wait with its screen still up. ShownAfter wraps this, and its screens are compared
 * with golden files, with the text tables through ExpectLines, and with colour areas.
 */
#include "flow/introduction.hpp"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "console/endings.hpp"
#include "support/colour_areas.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::Area;
using testing::ColoursAre;
using testing::MatchesGolden;
using testing::ScriptExhausted;
using testing::TestUi;

// One run of text in a single colour. Frame corners are entries too: in the welcome table, {1, 1}
// and {60, 12} pin the box to 60 columns by 12 rows.
struct Line {
  // Counted from 1, and `col` is the cell of the first character: the 46-character title at column
  // 7 ends at 7 + 46 - 1 = 52.
  int col, row;
  // Blanks at the end belong to the text. They bring the four welcome lines to 49 characters each,
  // so their colour area is one plain rectangle, columns 6 to 54.
  const char* text;
  int fg;
};

// Every text line of the three screens, at its screen cell, on black.
constexpr Line kWelcome[] = {
    {7, 3, "WELCOME TO THE DUTY FACTOR CALCULATION PROGRAM", 15},
    {6, 5, "This program will calculate the duty factor and  ", 15},
    {6, 6, "estimate the cost to ventilate a barn for a year.", 15},
    {6, 7, "Default weather and fan data are provided, but   ", 15},
    {6, 8, "can be changed to your own data.                 ", 15},
    {18, 10, "press any key to continue", 15},
    {1, 1, "╔", 13},
    {60, 12, "╝", 13},
};

// This box starts at row 13, just below the welcome box's last row 12, so both tables can hold on
// the same screen.
constexpr Line kDataNeeded[] = {
    {30, 15, " You will also need data related to thermal  ", 15},
    {30, 16, " parameters of the building and sensible heat", 15},
    {30, 17, " production within the air space.  If there  ", 15},
    {30, 18, " are animals, sensible heat production must  ", 15},
    {30, 19, " expressed as a second order polynomial for  ", 15},
    {30, 20, " the entire herd.  You will also need thermo-", 15},
    {30, 21, " stat set points (C), the ventilation stages ", 15},
    {30, 22, " (m3/s), and the unit cost of electricity.   ", 15},
    {40, 24, "press any key to continue", 15},
    {27, 13, "╔", 13},
    {78, 25, "╝", 13},
};

// Three frames: the note's at (1, 15), and two nested ones around the answering hints, at (10, 2)
// and (12, 3). The order of entries has no effect, since each is looked up on the finished screen.
constexpr Line kThirdScreen[] = {
    {4, 16, "NOTE: When BARNVENT starts it will need three data files on the currently", 7},
    {4, 17, "active disk and directory.  The files are: FAN_VER.DAT which contains fan", 7},
    {4, 18, "air flow rates and VER data; BIN_TEMP.DAT which contains bin temperature ", 7},
    {4, 19, "data for 10 cities in the U.S.; and OTHRTEMP.DAT for bin temperature data", 7},
    {4, 20, "for a city of your choice (which can be changed and saved).              ", 7},
    {6, 22, "If the files are not available for BARNVENT, exit with Control<BREAK>", 15},
    {6, 23, "and add them before starting BARNVENT again.                         ", 15},
    {1, 15, "╔", 15},
    {80, 24, "╝", 15},
    {17, 5, "The next windows will provide you opportunities  ", 15},
    {17, 6, "to enter appropriate data, and correct entries.  ", 15},
    {17, 8, "   Answer questions as they arise.               ", 15},
    {17, 9, "            There are no provisions for HELP.    ", 15},
    {29, 11, "press any key to continue", 15},
    {10, 2, "╔", 7},
    {69, 14, "╝", 7},
    {12, 3, "╔", 5},
    {67, 13, "╝", 5},
};

// Looks only at the cells the table names, so stray output elsewhere passes here; the golden and
// colour checks cover the rest.
void ExpectLines(const Screen& s, std::span<const Line> lines, const char* screen) {
  for (const Line& l : lines) {
    EXPECT_TRUE(testing::TextAt(s, l.col, l.row, l.text, l.fg, 0))
        << "case " << screen << " (" << l.col << ", " << l.row << ")";
  }
}

// The screen as shown while the introduction waits for the key after `keys`.
Screen ShownAfter(const char* keys) {
  // A new terminal and shared state for each call, so no screen depends on an earlier one.
  TestUi t;
  Ui& ui = t.ui;
  t.terminal.Keys(keys);
  // With "a", the first screen takes the key and the second screen's read throws, so the second
  // screen is the one returned.
  EXPECT_THROW(ShowIntroduction(ui), ScriptExhausted) << "case '" << keys << "'";
  return t.terminal.shown();
}

// A screen that took two keys, or none, would leave the wrong picture for its golden file.
TEST(ShowIntroduction, EachScreenWaitsForOneKey) {
  struct Case {
    const char* keys;
    const char* golden;
  } const kCases[] = {
      {"", "intro_welcome.txt"},
      {"a", "intro_data_needed.txt"},
      {"ab", "intro_how_to_answer.txt"},
  };
  for (const Case& c : kCases) {
    EXPECT_TRUE(MatchesGolden(ShownAfter(c.keys), c.golden)) << "case '" << c.keys << "'";
  }
}

TEST(ShowIntroduction, TextsAndColoursOfTheThreeScreens) {
  ExpectLines(ShownAfter(""), kWelcome, "welcome");
  // The welcome box stays while the data box is shown.
  const Screen second = ShownAfter("a");
  ExpectLines(second, kWelcome, "welcome under the data box");
  ExpectLines(second, kDataNeeded, "data needed");
  ExpectLines(ShownAfter("ab"), kThirdScreen, "data files and how to answer");
}

// Every cell of each screen as it waits, blanks included, and the cursor
// where the last text ended. The run starts light grey on black; the welcome
// box clears rows 1 to 20 in that colour, and the third screen clears the
// whole screen while the text colour is still the white of the data box.
TEST(ShowIntroduction, EveryCellAndTheCursorAtEachWait) {
  const Screen welcome = ShownAfter("");
  // The 7, 0 is the colour of cells outside the listed areas. An area is left, top, right, bottom,
  // text colour, background. The top and bottom strips of a frame include the corners, so the
  // sides run from row 2 to 11 only.
  EXPECT_TRUE(ColoursAre(welcome, 7, 0,
                         {
                             {1, 1, 60, 1, 13, 0},    // frame
                             {1, 12, 60, 12, 13, 0},  //
                             {1, 2, 1, 11, 13, 0},    //
                             {60, 2, 60, 11, 13, 0},  //
                             {7, 3, 52, 3, 15, 0},    // title, 46 characters
                             {6, 5, 54, 8, 15, 0},    // four lines of 49
                             {18, 10, 42, 10, 15, 0}  // press any key
                         }));
  // The 25-character prompt starts at column 18, so the cursor rests at 18 + 25 = 43.
  EXPECT_EQ(welcome.ScreenCursorX(), 43);
  EXPECT_EQ(welcome.ScreenCursorY(), 10);

  const Screen data_needed = ShownAfter("a");
  EXPECT_TRUE(ColoursAre(data_needed, 7, 0,
                         {
                             {1, 1, 60, 1, 13, 0},
                             {1, 12, 60, 12, 13, 0},
                             {1, 2, 1, 11, 13, 0},
                             {60, 2, 60, 11, 13, 0},
                             {7, 3, 52, 3, 15, 0},
                             {6, 5, 54, 8, 15, 0},
                             {18, 10, 42, 10, 15, 0},
                             {27, 13, 78, 13, 13, 0},  // the data box's frame
                             {27, 25, 78, 25, 13, 0},  //
                             {27, 14, 27, 24, 13, 0},  //
                             {78, 14, 78, 24, 13, 0},  //
                             {30, 15, 74, 22, 15, 0},  // eight lines of 45
                             {40, 24, 64, 24, 15, 0}   // press any key
                         }));
  EXPECT_EQ(data_needed.ScreenCursorX(), 65);
  EXPECT_EQ(data_needed.ScreenCursorY(), 24);

  const Screen third = ShownAfter("ab");
  // White is the base here, so the white texts and the note's frame need no areas of their own.
  EXPECT_TRUE(ColoursAre(third, 15, 0,
                         {
                             {4, 16, 76, 20, 7, 0},   // the note, five lines of 73
                             {10, 2, 69, 2, 7, 0},    // outer frame
                             {10, 14, 69, 14, 7, 0},  //
                             {10, 3, 10, 13, 7, 0},   //
                             {69, 3, 69, 13, 7, 0},   //
                             {12, 3, 67, 3, 5, 0},    // inner frame
                             {12, 13, 67, 13, 5, 0},  //
                             {12, 4, 12, 12, 5, 0},   //
                             {67, 4, 67, 12, 5, 0}    //
                         }));
  EXPECT_EQ(third.ScreenCursorX(), 54);
  // Row 11 lies in the upper box, so its prompt is written after the note further down.
  EXPECT_EQ(third.ScreenCursorY(), 11);
}

TEST(ShowIntroduction, ReturnsAfterTheThirdKeyWithTheThirdScreenShown) {
  TestUi t;
  Ui& ui = t.ui;
  t.terminal.Keys("x");
  t.terminal.Special(59);  // a function key counts as one key
  t.terminal.Keys("Q");
  // A fourth read would throw ScriptExhausted and fail the test, so a plain return shows that
  // three keys are enough.
  ShowIntroduction(ui);
  EXPECT_EQ(t.terminal.keys_left(), 0u);
  EXPECT_EQ(t.shared.LastKey, 'Q');
  EXPECT_TRUE(MatchesGolden(t.console, "intro_how_to_answer.txt"));
  // These equal the inner frame's columns counted from the outer frame's left edge at column 10:
  // 12 - 10 + 1 = 3 and 67 - 10 + 1 = 58.
  EXPECT_EQ(t.shared.BoxX1, 3);
  EXPECT_EQ(t.shared.BoxX2, 58);
}

TEST(ShowIntroduction, InterruptKeyEndsItAtEachScreen) {
  // `at` is the number of ordinary keys before the interrupt, so 0, 1 and 2 reach the first,
  // second and third wait.
  for (int at = 0; at < 3; ++at) {
    TestUi t;
    Ui& ui = t.ui;
    t.terminal.Keys(std::string(static_cast<std::size_t>(at), 'k'));
    t.terminal.Interrupt();
    // This spare key must stay unread: one key left proves that nothing was read after the
    // interrupt.
    t.terminal.Keys("k");
    EXPECT_THROW(ShowIntroduction(ui), Interrupted) << "case " << at;
    EXPECT_EQ(t.terminal.keys_left(), 1u) << "case " << at;
  }
}

}  // namespace
}  // namespace barnvent
