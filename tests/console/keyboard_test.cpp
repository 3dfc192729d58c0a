#include "console/keyboard.hpp"

#include <gtest/gtest.h>

#include "console/endings.hpp"
#include "console/prompts.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::ScriptExhausted;
using testing::TestUi;

TEST(Keyboard, EmptyLineMovesDownAndTheReadGoesOnWaiting) {
  TestUi ui;
  ui.console.SetWindow(1, 1, 80, 25);
  ui.console.MoveCursor(10, 3);
  ui.terminal.Line("");
  EXPECT_THROW(ui.keyboard.ReadToken(), ScriptExhausted);
  EXPECT_EQ(ui.console.CursorColumn(), 1);
  EXPECT_EQ(ui.console.CursorRow(), 4);
}

TEST(Keyboard, TypedLineIsEchoedAndEditable) {
  TestUi ui;
  ui.console.SetTextColour(6);
  ui.console.MoveCursor(5, 2);
  // Backspace removes the last character, Esc the whole line; a key without
  // a character and other control keys are ignored.
  ui.terminal.Keys("12x\b").Special(kScanLeft).Keys("\x01").Keys("3\r");
  EXPECT_EQ(ui.keyboard.ReadToken(), "123");
  EXPECT_TEXT(ui.console, 5, 2, "123", 6, 0);
  EXPECT_TEXT(ui.console, 8, 2, " ");
  EXPECT_EQ(ui.console.CursorRow(), 3);

  ui.terminal.Keys(
      "99\x1b"
      "7\r");
  EXPECT_EQ(ui.keyboard.ReadToken(), "7");
  EXPECT_TEXT(ui.console, 1, 3, "7  ");
}

// Backspace and Esc take the characters off the screen as well as off the
// line, also those that wrapped (and scrolled the window) at its right edge.
// The window is screen columns 31 to 40, rows 11 to 13; typing starts at
// window column 7, so the fifth character wraps to the next row.
TEST(Keyboard, ErasingAWrappedEntryRemovesItFromTheScreen) {
  struct Case {
    const char* name;
    int start_row;  // window row where typing starts
    const char* keys;
    const char* token;
    int row;            // screen row that holds what is left of the entry
    const char* left;   // columns 37 to 40 of that row
    int wrapped_row;    // screen row where the fifth character was
    int cursor_column;  // window-relative cursor after Enter
    int cursor_row;
  } kCases[] = {
      {"two backspaces after a wrap", 1, "12345\b\bx\r", "123x", 11, "123x", 12, 1, 3},
      {"backspace back to the wrapped row's end", 1, "12345\b\b\b\r", "12", 11, "12  ", 12, 1, 2},
      {"esc after a wrap that scrolled", 3, "12345\0339\r", "9", 12, "9   ", 13, 1, 3},
  };
  for (const Case& c : kCases) {
    TestUi ui;
    ui.console.SetWindow(31, 11, 40, 13);
    ui.console.SetTextColour(14);
    ui.console.MoveCursor(7, c.start_row);
    ui.terminal.Keys(c.keys);
    EXPECT_EQ(ui.keyboard.ReadToken(), c.token) << "case " << c.name;
    EXPECT_TEXT(ui.console, 37, c.row, c.left, 14, 0) << "case " << c.name;
    EXPECT_TEXT(ui.console, 31, c.wrapped_row, " ") << "case " << c.name;
    EXPECT_EQ(ui.console.CursorColumn(), c.cursor_column) << "case " << c.name;
    EXPECT_EQ(ui.console.CursorRow(), c.cursor_row) << "case " << c.name;
  }
}

// Backspace takes a character beyond ASCII off whole; the line keeps it as
// UTF-8, and the limit counts characters, not bytes.
TEST(Keyboard, CharactersBeyondAsciiAreKeptWholeAndEditable) {
  TestUi ui;
  ui.console.MoveCursor(5, 2);
  ui.terminal.Keys("1\u00BD\u2212\b3\r");
  EXPECT_EQ(ui.keyboard.ReadToken(), "1\u00BD3");
  EXPECT_TEXT(ui.console, 5, 2, "1\u00BD3 ");

  std::string many;
  for (int i = 0; i < 130; ++i) many += "\u00E9";
  ui.terminal.Line(many);
  std::string expected;
  for (int i = 0; i < Keyboard::kMaxLineLength; ++i) expected += "\u00E9";
  EXPECT_EQ(ui.keyboard.ReadToken(), expected);
}

TEST(Keyboard, LineHoldsAtMost126Characters) {
  TestUi ui;
  ui.terminal.Line(std::string(130, '9'));
  EXPECT_EQ(ui.keyboard.ReadToken(), std::string(126, '9'));
}

TEST(Keyboard, SingleCharacterReadSeesTheLineEnd) {
  TestUi ui;
  ui.terminal.Line("5").Line("b");
  std::int16_t n = 0;
  ReadCheckedInteger(ui.console, ui.keyboard, n);
  EXPECT_EQ(n, 5);
  EXPECT_EQ(ui.keyboard.ReadChar(), 13);
  EXPECT_EQ(ui.keyboard.ReadChar(), 10);
  EXPECT_EQ(ui.keyboard.ReadChar(), 'b');
}

TEST(Keyboard, EnterOnTheLastRowScrollsTheWindow) {
  TestUi ui;
  ui.console.SetWindow(1, 10, 40, 12);
  ui.console.WriteText("top");
  ui.console.MoveCursor(5, 3);
  ui.terminal.Line("abc").Line("4");
  double value = 0;
  ReadCheckedReal(ui.console, ui.keyboard, value);
  EXPECT_EQ(value, 4.0);
  // While the new entry is typed (the screen shown before its Enter), the
  // rejected text stands one row higher and the cleared answer position is
  // the new last row; the second Enter then scrolls once more.
  const Screen& typing = ui.terminal.shown();
  EXPECT_TEXT(typing, 5, 11, "abc");
  EXPECT_TEXT(typing, 1, 10, "   ");
  EXPECT_TEXT(typing, 5, 12, "4 ");
  EXPECT_TEXT(ui.console, 5, 10, "abc");
  EXPECT_TEXT(ui.console, 5, 11, "4 ");
  EXPECT_EQ(ui.console.TotalBells(), 1);
}

TEST(Keyboard, InterruptKeyEndsARead) {
  TestUi ui;
  ui.terminal.Keys("12").Interrupt();
  EXPECT_THROW(ui.keyboard.ReadToken(), Interrupted);
}

}  // namespace
}  // namespace barnvent
