#include "console/keyboard.hpp"

#include <gtest/gtest.h>

#include "console/endings.hpp"
#include "console/prompts.hpp"
#include "support/scripted_terminal.hpp"
#include "support/screen_assert.hpp"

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

  ui.terminal.Keys("99\x1b""7\r");
  EXPECT_EQ(ui.keyboard.ReadToken(), "7");
  EXPECT_TEXT(ui.console, 1, 3, "7  ");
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
