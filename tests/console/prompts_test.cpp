/*
 * Drives the numeric, yes/no, key-choice and wait prompts with scripted input, then checks the
 * answer taken, the bells and the screen left behind. Numeric reads go through ui.keyboard, which
 * keeps the unread rest of a line for the next read. The key prompts take single keys through
 * ui.console instead and leave the key in ui.shared.LastKey. Input has to be queued before the
 * prompt is called, because a read that runs out of script throws ScriptExhausted rather than
 * waiting.
 */
#include "console/prompts.hpp"

#include <gtest/gtest.h>

#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::TestUi;

TEST(ReadCheckedReal, TwoNumbersOnOneLineAnswerTwoPrompts) {
  TestUi ui;
  ui.terminal.Line("12 34");
  double a = 0;
  double b = 0;
  ReadCheckedReal(ui.console, ui.keyboard, a);
  // Taken after the first read, since that one may present the screen while it waits for the line;
  // the second must add nothing.
  const int presents = ui.terminal.presents();
  ReadCheckedReal(ui.console, ui.keyboard, b);
  EXPECT_EQ(a, 12.0);
  EXPECT_EQ(b, 34.0);
  EXPECT_EQ(ui.terminal.presents(), presents);  // no wait for the second
}

TEST(ReadCheckedReal, RejectedTokenRingsClearsAndTakesTheNextFromTheSameLine) {
  TestUi ui;
  ui.console.MoveCursor(20, 5);
  ui.terminal.Line("abc 5");
  double value = 0;
  ReadCheckedReal(ui.console, ui.keyboard, value);
  EXPECT_EQ(value, 5.0);
  EXPECT_EQ(ui.console.TotalBells(), 1);
  // The typed line filled columns 20 to 24. Blanks there show that the whole echo is cleared, and
  // that the 5 taken from the rest of the line is not echoed again.
  EXPECT_TRUE(testing::BlankAt(ui.console, 20, 5, 10));
  EXPECT_EQ(ui.terminal.keys_left(), 0u);
}

TEST(ReadCheckedReal, TokenRulesDecideWhatIsAccepted) {
  struct Case {
    // A \r inside the text ends a first entry that is refused with one bell; what follows it is
    // the entry taken. A decimal point needs a digit on both sides, a comma is no decimal point,
    // and an exponent is accepted.
    const char* typed;
    int bells;
    double value;
  } const kCases[] = {
      {"5.\r5.0", 1, 5.0},
      {".5\r0.5", 1, 0.5},
      {"1,5\r1e-2", 1, 0.01},
      {"-3.5", 0, -3.5},
  };
  for (const Case& c : kCases) {
    TestUi ui;
    ui.terminal.Line(c.typed);
    double value = 0;
    ReadCheckedReal(ui.console, ui.keyboard, value);
    EXPECT_EQ(value, c.value) << "case " << c.typed;
    EXPECT_EQ(ui.console.TotalBells(), c.bells) << "case " << c.typed;
  }
}

// A character beyond ASCII, typed or pasted, stays in the entry: the
// number is malformed, the bell rings, nothing is taken. Then a good entry
// is taken at the same place.
TEST(ReadCheckedReal, CharactersBeyondAsciiMakeTheEntryMalformed) {
  struct Case {
    const char* name;
    const char* typed;
  } const kCases[] = {
      {"one half", "2\u00BD"},          {"e acute and degree", "1\u00E95\u00B0"},
      {"minus sign", "\u221250"},       {"en dash", "\u201350"},
      {"no-break space", "5\u00A00"},   {"fullwidth digit", "\uFF15"},
      {"Arabic-Indic digit", "\u0665"},
  };
  for (const Case& c : kCases) {
    TestUi ui;
    ui.console.MoveCursor(20, 5);
    ui.terminal.Line(c.typed).Line("7");
    double value = -1;
    ReadCheckedReal(ui.console, ui.keyboard, value);
    EXPECT_EQ(value, 7.0) << "case " << c.name;
    // One bell per entry, even where it holds two such characters. If the no-break space parted
    // tokens, its 5 would be accepted without a bell.
    EXPECT_EQ(ui.console.TotalBells(), 1) << "case " << c.name;
    EXPECT_TEXT(ui.console, 20, 5, "7 ") << "case " << c.name;
  }
}

TEST(ReadCheckedInteger, CharactersBeyondAsciiMakeTheEntryMalformed) {
  TestUi ui;
  ui.terminal.Line("\u22125").Line("\u00B35").Line("-5");
  std::int16_t value = 0;
  ReadCheckedInteger(ui.console, ui.keyboard, value);
  EXPECT_EQ(value, -5);
  EXPECT_EQ(ui.console.TotalBells(), 2);
}

TEST(ReadCheckedInteger, OutOfRangeIsRejected) {
  TestUi ui;
  // 40000 is above 32767 and must be refused, not wrapped to 40000 - 65536 = -25536. The lowest
  // value, -32768, still counts as in range.
  ui.terminal.Line("40000").Line("-32768");
  std::int16_t value = 0;
  ReadCheckedInteger(ui.console, ui.keyboard, value);
  EXPECT_EQ(value, -32768);
  EXPECT_EQ(ui.console.TotalBells(), 1);
}

TEST(AskYesNo, AcceptsEitherCaseKeepsTheKeyAndIgnoresOthers) {
  struct Case {
    const char* keys;
    bool yes;
    char last_key;
  } const kCases[] = {{"y", true, 'y'}, {"Y", true, 'Y'}, {"n", false, 'n'}, {"xq N", false, 'N'}};
  for (const Case& c : kCases) {
    TestUi ui;
    // Text under the answer position makes the clearing visible: b to f in columns 2 to 6 go, g
    // and h stay.
    ui.console.WriteText("abcdefgh");
    ui.console.MoveCursor(2, 1);
    ui.terminal.Keys(c.keys);
    EXPECT_EQ(AskYesNo(ui.console, ui.shared), c.yes) << "case " << c.keys;
    EXPECT_EQ(ui.shared.LastKey, c.last_key) << "case " << c.keys;
    EXPECT_EQ(ui.console.TotalBells(), 0) << "case " << c.keys;
    EXPECT_TEXT(ui.console, 1, 1, "a     gh");  // five blanks at the answer position
    // Five blanks written from column 2 would leave the cursor at column 7, so it has to be put
    // back.
    EXPECT_EQ(ui.console.CursorColumn(), 2);
    EXPECT_EQ(ui.shared.SavedCursorX, 2);
  }
}

TEST(AskYesNo, LeavesANumberOfTheLineStreamInPlace) {
  TestUi ui;
  ui.terminal.Line("12 34").Keys("y");
  double a = 0;
  double b = 0;
  ReadCheckedReal(ui.console, ui.keyboard, a);
  // The y is taken while 34 still waits in ui.keyboard; a key prompt that emptied the line would
  // leave the last read without input.
  AskYesNo(ui.console, ui.shared);
  ReadCheckedReal(ui.console, ui.keyboard, b);
  EXPECT_EQ(b, 34.0);
}

TEST(AskKeyChoice, WrongKeysAndKeysWithoutACharacter) {
  TestUi ui;
  ui.console.MoveCursor(3, 2);
  // 'K' is scan code 75 (cursor left): it must not pass for the letter K.
  ui.terminal.Special(kScanLeft).Keys("zk");
  // Cursor left and z ring once each. The small k then matches, and the result is the capital from
  // the set while LastKey keeps the key as typed.
  const KeyChoice choice{"ABCDEFGHIJK", AnswerPrep::kBlanks, 2, true};
  EXPECT_EQ(AskKeyChoice(ui.console, ui.shared, choice), 'K');
  EXPECT_EQ(ui.shared.LastKey, 'k');
  EXPECT_EQ(ui.console.TotalBells(), 2);
  EXPECT_EQ(ui.terminal.keys_left(), 0u);
}

// A character beyond ASCII is no choice, not even one whose code cut to
// eight bits is a letter of the set (U+0159 and U+014E end in 'Y' and 'N').
TEST(AskKeyChoice, CharactersBeyondAsciiAreNoChoice) {
  TestUi ui;
  ui.terminal.Keys("\u0159\u014E\u00FF").Keys("n");
  // Cut to eight bits, U+0159 is 0x59, 'Y', and would answer yes at the first key.
  EXPECT_FALSE(AskYesNo(ui.console, ui.shared));
  EXPECT_EQ(ui.shared.LastKey, 'n');
  EXPECT_EQ(ui.terminal.keys_left(), 0u);
}

TEST(WaitForKey, TakesAKeyWithoutACharacterWhole) {
  TestUi ui;
  ui.terminal.Special(kScanLeft).Keys("z");
  WaitForKey(ui.console, ui.shared);
  EXPECT_EQ(ui.shared.LastKey, 0);
  // If the special key arrived as two codes and just the first were taken, this read would return
  // its scan code instead of z.
  EXPECT_EQ(ui.console.ReadKeyNoEcho(), 'z');
}

}  // namespace
}  // namespace barnvent
