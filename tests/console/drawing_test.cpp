/*
 * Draws frames and titled boxes on an in-memory Screen and reads back its characters, colours,
 * cursor and window. DrawDoubleFrame counts its corners from the current window, while
 * OpenTitledBox takes screen positions and leaves a smaller window and new colours behind for the
 * text that follows. One form of OpenTitledBox also records the corners and title in a
 * ConsoleShared, whose box columns are what WriteCentred centres between, so those must be set
 * before it is called.
 */
#include "console/drawing.hpp"

#include <gtest/gtest.h>

#include "support/screen_assert.hpp"

namespace barnvent {
namespace {

TEST(DrawDoubleFrame, DrawsCornersAndEdgesAndLeavesTheInside) {
  Screen s;
  s.SetWindow(1, 1, 80, 25);
  s.WriteText("    inside");
  s.SetTextColour(13);
  DrawDoubleFrame(s, {.x1 = 2, .y1 = 1, .x2 = 8, .y2 = 4});
  EXPECT_TEXT(s, 2, 1, "╔═════╗", 13, 0);
  EXPECT_TEXT(s, 2, 2, "║", 13, 0);
  EXPECT_TEXT(s, 8, 3, "║", 13, 0);
  EXPECT_TEXT(s, 2, 4, "╚═════╝", 13, 0);
  EXPECT_TEXT(s, 3, 2, "     ");
  EXPECT_EQ(s.CursorColumn(), 8);
  EXPECT_EQ(s.CursorRow(), 4);
}

// The window is 44 columns wide and starts at screen column 37, row 21, so frame column 44 is
// screen column 80 and frame row 4 is screen row 24. Writing a right corner in the window's last
// column wraps the cursor to the next row; the window's fifth row absorbs the last wrap, and the
// frame stays where it was drawn.
TEST(DrawDoubleFrame, FrameAsWideAsItsWindowWrapsAfterTheRightCorner) {
  Screen s;
  s.SetWindow(37, 21, 80, 25);
  DrawDoubleFrame(s, {.x1 = 1, .y1 = 1, .x2 = 44, .y2 = 4});
  EXPECT_TEXT(s, 37, 21, "╔");
  EXPECT_TEXT(s, 80, 21, "╗");
  EXPECT_TEXT(s, 80, 22, "║");
  EXPECT_TEXT(s, 37, 24, "╚");
  EXPECT_TEXT(s, 80, 24, "╝");
  EXPECT_TEXT(s, 38, 24, "═");
  EXPECT_TEXT(s, 79, 24, "═");
  EXPECT_TEXT(s, 37, 25, " ");  // the window's last row did not scroll
  EXPECT_TEXT(s, 38, 22, " ");
}

TEST(OpenTitledBox, BoxOfEightRows) {
  Screen s;
  s.SetWindow(1, 1, 80, 25);
  // Filling rows 1 to 8 with x makes cells that the box leaves alone tell themselves apart from
  // cells it blanks.
  s.WriteText(std::string(80 * 8, 'x'));
  const std::string title = "elevation in m!";  // 15 characters
  OpenTitledBox(s, {.x1 = 2, .y1 = 1, .x2 = 19, .y2 = 8}, {.frame = 11, .band = 3, .body = 1},
                title);
  // The half blocks carry the band colour; the full blocks are written last,
  // on the body colour, which their foreground covers whole.
  EXPECT_TEXT(s, 3, 1, "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀", 11, 3);
  EXPECT_TEXT(s, 2, 1, "█", 11, 1);
  EXPECT_TEXT(s, 2, 2, "█", 11, 1);
  EXPECT_TEXT(s, 3, 2, " ", -1, 3);
  EXPECT_TEXT(s, 4, 2, title, 1, 3);  // column ((17 - 15) / 2) + 2 of the band
  EXPECT_TEXT(s, 19, 2, "█", 11, 1);
  EXPECT_TEXT(s, 3, 3, "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄", 11, 3);
  EXPECT_TEXT(s, 19, 3, "█", 11, 1);
  EXPECT_TEXT(s, 3, 4, std::string(16, ' '), -1, 1);
  EXPECT_TEXT(s, 2, 4, "█", 11, 1);
  EXPECT_TEXT(s, 3, 7, "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄", 11, 1);
  EXPECT_TEXT(s, 19, 7, "█", 11, 1);
  EXPECT_TEXT(s, 1, 8, "xxxxxxxxxxxxxxxxxxxx");  // row y2 keeps what it showed
  EXPECT_TEXT(s, 20, 1, "x");
  // The window left for text lies inside the side blocks, x1 + 1 to x2 - 1, and from y1 + 4 to y2
  // - 1. Its last row, 7, is also the row of the bottom half blocks, so text written there
  // replaces the edge.
  EXPECT_EQ(s.WindowLeft(), 3);
  EXPECT_EQ(s.WindowRight(), 18);
  EXPECT_EQ(s.WindowTop(), 5);
  EXPECT_EQ(s.WindowBottom(), 7);
  EXPECT_EQ(s.BackColour(), 1);
  EXPECT_EQ(s.TextColour(), 3);
}

TEST(OpenTitledBox, RecordingFormKeepsTheBoxAndDrawsTheSame) {
  Screen plain;
  OpenTitledBox(plain, {.x1 = 10, .y1 = 5, .x2 = 70, .y2 = 15}, {.frame = 10, .band = 2, .body = 0},
                "Title");
  Screen recorded;
  ConsoleShared box;
  OpenTitledBox(recorded, box, {.x1 = 10, .y1 = 5, .x2 = 70, .y2 = 15},
                {.frame = 10, .band = 2, .body = 0}, "Title");
  EXPECT_EQ(box.BoxX1, 10);
  EXPECT_EQ(box.BoxY1, 5);
  EXPECT_EQ(box.BoxX2, 70);
  EXPECT_EQ(box.BoxY2, 15);
  EXPECT_EQ(box.WindowTitle, "Title");
  // Row text carries no colours, so a cell of the left side is compared by its foreground as well.
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(recorded.RowText(row), plain.RowText(row));
  EXPECT_EQ(recorded.CellAt(10, 6).fg, plain.CellAt(10, 6).fg);
  EXPECT_EQ(recorded.WindowLeft(), plain.WindowLeft());
  EXPECT_EQ(recorded.WindowBottom(), plain.WindowBottom());
}

// The band starts at screen column x1 = 2, so a screen column is the band column plus 1. For a
// title of 19 the halved difference is (17 - 19) / 2 = -1, which moves the start one column left,
// onto the left side block.
TEST(OpenTitledBox, TitleColumnFollowsItsLength) {
  struct Case {
    const char* name;
    int length;
    int screen_column;
  } const kCases[] = {
      {"as long as x2 - x1", 17, 3},  // band column 2
      {"two longer", 19, 2},          // band column 1
      {"short", 5, 9},                // ((17 - 5) / 2) + 2 = 8 in the band
  };
  for (const Case& c : kCases) {
    Screen s;
    const std::string title(static_cast<std::size_t>(c.length), 'T');
    OpenTitledBox(s, {.x1 = 2, .y1 = 1, .x2 = 19, .y2 = 8}, {.frame = 11, .band = 3, .body = 1},
                  title);
    EXPECT_EQ(s.CellAt(c.screen_column, 2).ch, U'T') << "case " << c.name;
    // The cell before must differ, or a title that started too far left would pass as well.
    EXPECT_NE(s.CellAt(c.screen_column - 1, 2).ch, U'T') << "case " << c.name;
  }
  Screen s;
  OpenTitledBox(s, {.x1 = 2, .y1 = 1, .x2 = 19, .y2 = 8}, {.frame = 11, .band = 3, .body = 1},
                std::string(17, 'T'));
  EXPECT_EQ(s.CellAt(19, 2).ch, U'T');  // the last letter replaces the right block
}

// With y2 = y1 + 3 the bottom edge falls on the second band row, 24, and no rows remain for a body
// window.
TEST(OpenTitledBox, FourRowNotice) {
  Screen s;
  s.SetWindow(1, 22, 80, 25);
  s.ClearWindow();
  OpenTitledBox(s, {.x1 = 15, .y1 = 22, .x2 = 65, .y2 = 25}, {.frame = 5, .band = 5, .body = 0},
                "   You will have a chance to change your data    ");
  EXPECT_TEXT(s, 15, 22, "█", 5, 0);
  EXPECT_TEXT(s, 16, 22, "▀", 5, 5);
  EXPECT_TEXT(s, 65, 22, "█", 5, 0);
  // The band is cleared in the body colour; only the title shows the band.
  // The 49-character title starts in band column ((50 - 49) / 2) + 2.
  EXPECT_TEXT(s, 16, 23, "   You will have a chance to change your data    ", 0, 5);
  EXPECT_TEXT(s, 65, 23, "█", 5, 0);
  EXPECT_TEXT(s, 15, 23, "█", 5, 0);
  EXPECT_TEXT(s, 16, 24, "▄", 5, 0);
  EXPECT_TEXT(s, 64, 24, "▄", 5, 0);
  EXPECT_TEXT(s, 15, 24, "█", 5, 0);
  EXPECT_TEXT(s, 15, 25, " ", -1, 0);
  EXPECT_EQ(s.WindowTop(), 23);  // still the title band
  EXPECT_EQ(s.WindowBottom(), 24);
}

// A body window would run from y1 + 4 = 5 to y2 - 1 = 4, which is empty, so the band's window,
// rows 2 and 3, stays in force.
TEST(OpenTitledBox, FiveRowBoxHasNoInterior) {
  Screen s;
  OpenTitledBox(s, {.x1 = 11, .y1 = 1, .x2 = 70, .y2 = 5}, {.frame = 7, .band = 7, .body = 0},
                "title");
  EXPECT_TEXT(s, 12, 4, "▄", 7, 0);  // the bottom edge on the single body row
  EXPECT_EQ(s.WindowTop(), 2);
  EXPECT_EQ(s.WindowBottom(), 3);
  EXPECT_TEXT(s, 12, 5, " ", 7, 0);
}

// The 46 characters leave 14 of the 60 columns free, split as 6 on the left and 8 on the right:
// the text fills columns 7 to 52.
TEST(WriteCentred, CentresBetweenTheBoxColumns) {
  Screen s;
  ConsoleShared box;
  box.BoxX1 = 1;
  box.BoxX2 = 60;
  const std::string text(46, 'c');
  WriteCentred(s, box, text, 3);
  EXPECT_EQ(s.CellAt(7, 3).ch, U'c');
  EXPECT_EQ(s.CellAt(6, 3).ch, U' ');
  EXPECT_EQ(s.CellAt(52, 3).ch, U'c');
}

}  // namespace
}  // namespace barnvent
