/*
 * Checks that writing, wrapping, scrolling and clearing stay inside the current window and use the
 * colours set at that moment. Cursor positions are relative to the window and start at 1, whereas
 * EXPECT_TEXT and CellAt take screen positions: in a window starting at (3, 3), cursor (1, 2) is
 * screen cell (3, 4). Steps within a test build on the cursor and text left by the ones before, so
 * their order matters.
 */
#include "console/screen.hpp"

#include <gtest/gtest.h>

#include "support/screen_assert.hpp"

namespace barnvent {
namespace {

TEST(Screen, WritesInTheWindowAndWrapsAfterTheRightEdge) {
  Screen s;
  s.SetWindow(10, 5, 14, 7);
  s.SetTextColour(14);
  s.SetBackColour(1);
  s.WriteText("abcdefg");
  EXPECT_TEXT(s, 10, 5, "abcde", 14, 1);
  EXPECT_TEXT(s, 10, 6, "fg", 14, 1);
  EXPECT_EQ(s.CursorColumn(), 3);
  EXPECT_EQ(s.CursorRow(), 2);
  EXPECT_TEXT(s, 9, 5, " ", 7, 0);  // left of the window untouched
}

TEST(Screen, WritingTheWindowsLastCellScrollsIt) {
  Screen s;
  s.SetWindow(1, 1, 3, 2);
  // Six characters fill the 3 by 2 window exactly. The wrap after the f scrolls at once, without
  // waiting for another character.
  s.WriteText("abcdef");  // the f fills the bottom-right cell
  EXPECT_TEXT(s, 1, 1, "def");
  EXPECT_TEXT(s, 1, 2, "   ");
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), 2);
}

TEST(Screen, ScrollFillsTheNewRowInTheCurrentBackground) {
  Screen s;
  s.SetWindow(5, 10, 8, 11);
  s.WriteText("ab\r\ncd");
  // Set after both rows are written, so a background of 4 in row 11 can come from nothing but the
  // scroll.
  s.SetBackColour(4);
  s.WriteText("\r\n");
  EXPECT_TEXT(s, 5, 10, "cd  ");
  EXPECT_EQ(s.CellAt(5, 11).bg, 4);
  EXPECT_EQ(s.CellAt(8, 11).bg, 4);
  EXPECT_TEXT(s, 5, 12, " ", 7, 0);  // outside the window
}

TEST(Screen, ControlCharacters) {
  Screen s;
  s.SetWindow(3, 3, 20, 10);
  // Backspace moves without erasing: from column 4 back to 2, where X replaces b and c stays.
  s.WriteText("abc\b\bX");
  EXPECT_TEXT(s, 3, 3, "aXc");
  s.WriteText("\rY");
  EXPECT_TEXT(s, 3, 3, "YXc");
  s.WriteText("\n");
  EXPECT_EQ(s.CursorColumn(), 2);  // line feed alone keeps the column
  EXPECT_EQ(s.CursorRow(), 2);
  s.MoveCursor(1, 2);
  s.WriteText("\b");
  EXPECT_EQ(s.CursorColumn(), 1);  // not past the left edge
  s.WriteText("\a");
  EXPECT_EQ(s.TakeBells(), 1);
  EXPECT_EQ(s.TakeBells(), 0);
  EXPECT_TEXT(s, 3, 4, " ");  // the bell writes nothing
}

TEST(Screen, InvalidWindowAndOutsideMoveChangeNothing) {
  struct Case {
    const char* name;
    int x1, y1, x2, y2;
  } const kCases[] = {
      {"x1 > x2", 10, 1, 9, 5},   {"y1 > y2", 1, 6, 5, 5},  {"x1 below 1", 0, 1, 5, 5},
      {"y1 below 1", 1, 0, 5, 5}, {"x2 > 80", 1, 1, 81, 5}, {"y2 > 25", 1, 1, 5, 26},
  };
  for (const Case& c : kCases) {
    Screen s;
    // Window and cursor are moved off their starting state, so a refused call that reset either
    // one would show.
    s.SetWindow(2, 3, 40, 12);
    s.MoveCursor(4, 5);
    s.SetWindow(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(s.WindowLeft(), 2) << "case " << c.name;
    EXPECT_EQ(s.WindowBottom(), 12) << "case " << c.name;
    EXPECT_EQ(s.CursorColumn(), 4) << "case " << c.name;
    EXPECT_EQ(s.CursorRow(), 5) << "case " << c.name;
  }
  Screen s;
  s.SetWindow(2, 3, 40, 12);
  s.MoveCursor(4, 5);
  s.MoveCursor(40, 1);  // the window is 39 wide
  // Rows 3 to 12 make ten, so row 11 is one too far.
  s.MoveCursor(1, 11);
  s.MoveCursor(0, 1);
  EXPECT_EQ(s.CursorColumn(), 4);
  EXPECT_EQ(s.CursorRow(), 5);
}

TEST(Screen, ClearWindowAndClearToLineEnd) {
  Screen s;
  s.WriteText("xxxxxxxxxx");
  s.SetWindow(3, 1, 8, 2);
  s.SetBackColour(2);
  // Window column 3 is screen column 5. Clearing runs to the window's edge at column 8, so the x
  // in columns 9 and 10 stay.
  s.MoveCursor(3, 1);
  s.ClearToLineEnd();
  EXPECT_TEXT(s, 1, 1, "xxxx    xx");
  EXPECT_EQ(s.CellAt(5, 1).bg, 2);
  EXPECT_EQ(s.CellAt(4, 1).bg, 0);
  EXPECT_EQ(s.CursorColumn(), 3);
  s.ClearWindow();
  EXPECT_TEXT(s, 1, 1, "xx      xx");
  EXPECT_EQ(s.CellAt(3, 2).bg, 2);
  EXPECT_EQ(s.CursorColumn(), 1);
  EXPECT_EQ(s.CursorRow(), 1);
}

}  // namespace
}  // namespace barnvent
