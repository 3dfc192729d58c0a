/*
 * Drives the set point dialogue with scripted keys and checks the screen, the stored set points
 * and the bells. Answers are queued in the terminal first; the dialogue then runs either to its
 * end or until the script has no more keys, which freezes the screen at that wait. The last test
 * goes through the stage selection as well, because too few stages lead back to it.
 */
#include "screens/set_points.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sample_design.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::MatchesGolden;
using testing::ScriptExhausted;
using testing::TestUi;

// Body position (c, r) of the set point window on the screen.
constexpr int ScreenCol(int c) { return 10 + c; }
// Body position (20, 3) is screen position (30, 11), where the first prompt stands.
constexpr int ScreenRow(int r) { return 8 + r; }

// Holds one dialogue with a given number of stages; queue its keys in t.terminal before calling
// either run method.
struct SetPointRun {
  explicit SetPointRun(int stages) { t.d.StageCount = static_cast<std::int16_t>(stages); }
  // Returns only if the script also answers the closing question with n; otherwise ScriptExhausted
  // leaves the method and fails the test.
  void Run() {
    Ui& u = t.ui;
    AskSetPoints(u);
  }
  // Passes only if the dialogue asks for a key beyond the script, so the caller sees the screen as
  // it stands at that question.
  void RunUntilWaiting() {
    Ui& u = t.ui;
    EXPECT_THROW(AskSetPoints(u), ScriptExhausted);
  }
  TestUi t;
};

TEST(SetPoints, WindowForTwoStagesAsksOneSetPoint) {
  SetPointRun run(2);
  run.t.terminal.Line("18");
  run.RunUntilWaiting();
  const Screen& s = run.t.console;
  EXPECT_TRUE(MatchesGolden(s, "set_points_n2.txt"));
  EXPECT_TEXT(s, 15, 9, "You chose 2 fan stages; there will be 1 set points", 2, 0);
  EXPECT_TEXT(s, 30, 11, "Set point # 1: 18", 2, 0);
  // The closing question moves down with the number of stages, on screen row 11 + stages: 13 for
  // two stages, 17 for six, 12 for one.
  EXPECT_TEXT(s, 19, 13, "Do you wish to alter the set points <y/n>? ", 7, 0);
  EXPECT_EQ(s.CellAt(10, 14).ch, kFullBlock);
  EXPECT_EQ(s.CellAt(11, 14).ch, kLowerHalfBlock);
  EXPECT_TRUE(testing::BlankAt(s, 1, 15, 80));
  EXPECT_EQ(run.t.shared.BoxY2, 15);
  EXPECT_EQ(run.t.shared.WindowTitle, "There is one fewer set points than ventilation stages");
}

TEST(SetPoints, WindowForSixStagesAsksFiveSetPoints) {
  SetPointRun run(6);
  for (const char* v : {"-5", "2.5", "10", "14", "21"}) run.t.terminal.Line(v);
  run.RunUntilWaiting();
  const Screen& s = run.t.console;
  EXPECT_TRUE(MatchesGolden(s, "set_points_n6.txt"));
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TEXT(s, 30, 10 + i, "Set point # " + std::to_string(i) + ": ", 2, 0)
        << "set point " << i;
  }
  EXPECT_TEXT(s, 19, 17, "Do you wish to alter the set points <y/n>? ", 7, 0);
  EXPECT_EQ(s.CellAt(40, 18).ch, kLowerHalfBlock);
  // Element 0 is the floor of -100 that the dialogue stores itself; the first entry, -5, is
  // accepted because it lies above it.
  const double want[] = {-100, -5, 2.5, 10, 14, 21};
  for (int i = 0; i <= 5; ++i) EXPECT_EQ(run.t.d.SetPoint[i], want[i]) << "set point " << i;
}

TEST(SetPoints, EntriesAreAcceptedOnlyWhenTheyRise) {
  struct Case {
    const char* name;
    int stages;
    std::vector<std::string> lines;  // typed lines; "y" and "n" answer the closing question
    std::vector<double> want;        // set points 1..N-1
    // One bell for each refused entry, malformed or not rising. In the falling case 7 and then 8
    // are both refused after 8, since an equal value does not rise, which makes 2.
    int bells;
  } const kCases[] = {
      {"-100 rejected, -99.9 accepted", 2, {"-100", "-99.9", "n"}, {-99.9}, 1},
      {"below the floor rejected", 2, {"-250", "0", "n"}, {0.0}, 1},
      {"equal set points rejected", 3, {"10", "10", "10.01", "n"}, {10.0, 10.01}, 1},
      {"falling set point rejected twice", 4, {"5", "8", "7", "8", "9", "n"}, {5, 8, 9}, 2},
      {"two numbers on one line", 3, {"4 6", "n"}, {4, 6}, 0},
      {"malformed entry asked again", 2, {"1,5", "1.5", "n"}, {1.5}, 1},
      {"y asks every set point again", 3, {"10", "12", "y", "5", "7", "n"}, {5, 7}, 0},
  };
  for (const Case& c : kCases) {
    SetPointRun run(c.stages);
    // Element 0 starts with a wrong value to prove that the dialogue sets it. Element 5 lies
    // beyond the last set point of these cases, at most 3, and must keep its 77.
    run.t.d.SetPoint[0] = 3.0;
    run.t.d.SetPoint[5] = 77.0;
    for (const std::string& line : c.lines) {
      // The closing question takes a single key, so its answers go in without the line end that a
      // number needs.
      if (line == "y" || line == "n") {
        run.t.terminal.Keys(line);
      } else {
        run.t.terminal.Line(line);
      }
    }
    run.Run();
    EXPECT_EQ(run.t.d.SetPoint[0], -100.0) << "case " << c.name;
    for (std::size_t i = 0; i < c.want.size(); ++i) {
      EXPECT_EQ(run.t.d.SetPoint[static_cast<int>(i) + 1], c.want[i])
          << "case " << c.name << " set point " << i + 1;
    }
    EXPECT_EQ(run.t.d.SetPoint[5], 77.0) << "case " << c.name;
    EXPECT_EQ(run.t.console.TotalBells(), c.bells) << "case " << c.name;
    EXPECT_EQ(run.t.terminal.keys_left(), 0u) << "case " << c.name;
  }
}

TEST(SetPoints, RejectedEntryShowsTheMessageUntilAnEntryIsAccepted) {
  SetPointRun run(4);
  run.t.terminal.Line("10").Line("9");
  run.RunUntilWaiting();
  const Screen& s = run.t.console;
  EXPECT_TEXT(s, ScreenCol(11), ScreenRow(7), "set point temperatures must increase", 7, 0);
  // The prompt is written again in place; the rejected entry is not erased.
  EXPECT_TEXT(s, ScreenCol(20), ScreenRow(4), "Set point # 2: 9", 2, 0);
  // The prompt starts at body column 20 and is 15 characters long, so the cursor waits at column
  // 35, on top of the refused 9.
  EXPECT_EQ(s.ScreenCursorX(), ScreenCol(35));
  EXPECT_EQ(s.ScreenCursorY(), ScreenRow(4));

  SetPointRun again(4);
  again.t.terminal.Line("10").Line("9").Line("11");
  again.RunUntilWaiting();
  // Accepting 11 clears the message row and moves on to the third prompt.
  EXPECT_TRUE(testing::BlankAt(again.t.console, ScreenCol(10), ScreenRow(7), 50));
  EXPECT_TEXT(again.t.console, ScreenCol(20), ScreenRow(5), "Set point # 3: ", 2, 0);
}

TEST(SetPoints, ShorterEntryAfterARejectedOneLeavesItsRestVisible) {
  SetPointRun run(2);
  // -123.5 lies below the floor and is refused but stays on the screen. The 4 then overwrites only
  // its minus sign, so the row reads 4123.5 while the stored value is 4.
  run.t.terminal.Line("-123.5").Line("4").Keys("n");
  run.Run();
  EXPECT_EQ(run.t.d.SetPoint[1], 4.0);
  EXPECT_TEXT(run.t.console, ScreenCol(20), ScreenRow(3), "Set point # 1: 4123.5");
}

TEST(SetPoints, OneStageOffersTheSaveThenAsksNoSetPoint) {
  SetPointRun run(1);
  run.t.d.TempDataChanged = true;
  // "n" declines to save the own-location hours, "n" closes the screen.
  run.t.terminal.Keys("nn");
  run.Run();
  const Screen& s = run.t.console;
  EXPECT_EQ(run.t.d.SetPoint[0], -100.0);
  EXPECT_TEXT(s, 15, 9, "You chose 1 fan stages; there will be 0 set points", 2, 0);
  EXPECT_TEXT(s, 19, 12, "Do you wish to alter the set points <y/n>? ", 7, 0);
  EXPECT_EQ(run.t.terminal.keys_left(), 0u);
}

TEST(SetPoints, FewerThanTwoStagesGoBackToTheStageSelection) {
  TestUi t;
  testing::FillSampleCatalog(t.d);
  Ui& u = t.ui;
  // First round: a key for the guidance, fans in stage 1 only, the set point
  // screen's closing question; the guidance comes back and waits for its key.
  t.terminal.Keys("x").Line("a2").Line("n");
  for (int s = 2; s <= 6; ++s) t.terminal.Line("n");
  t.terminal.Keys("n");
  // The script ends at the guidance's second wait, which shows that one stage did not end the
  // loop.
  EXPECT_THROW(ChooseStagesAndSetPoints(u), ScriptExhausted);
  EXPECT_EQ(t.d.StageCount, 1);
  const Screen& shown = t.console;
  // The guidance again, whole: its frames and its prompt, the cursor behind
  // the prompt; the notice below the frames on row 24, in light magenta.
  EXPECT_TEXT(shown, 14, 5, "The next step is to select fans for the fan stages.", 11, 0);
  EXPECT_TEXT(shown, 7, 23, "╚", 15, 0);
  EXPECT_TEXT(shown, 27, 20, "press any key to continue", 11, 0);
  EXPECT_TEXT(shown, 8, 24, "The calculation needs at least two fan stages: choose them again.", 13,
              0);
  // The notice is 65 characters long and fills columns 8 to 72; the rest of the row must be blank.
  EXPECT_TRUE(testing::BlankAt(shown, 1, 24, 7));
  EXPECT_TRUE(testing::BlankAt(shown, 73, 24, 8));
  EXPECT_EQ(shown.ScreenCursorX(), 52);
  EXPECT_EQ(shown.ScreenCursorY(), 20);

  // A fresh terminal plays both rounds in one script, this time to the end.
  TestUi whole;
  testing::FillSampleCatalog(whole.d);
  Ui& w = whole.ui;
  whole.terminal.Keys("x").Line("a2").Line("n");
  for (int s = 2; s <= 6; ++s) whole.terminal.Line("n");
  whole.terminal.Keys("n");
  // The guidance's key again and a second selection.
  whole.terminal.Keys("x").Line("b1").Line("n").Line("c1").Line("n");
  for (int s = 3; s <= 6; ++s) whole.terminal.Line("n");
  whole.terminal.Line("15").Keys("n");
  ChooseStagesAndSetPoints(w);
  EXPECT_EQ(whole.d.StageCount, 2);
  // The two fans of model a from the first round are gone, so the second selection starts from
  // cleared counts. The indices are model, then stage.
  EXPECT_EQ(whole.d.FanCount[1][1], 0);
  EXPECT_EQ(whole.d.FanCount[2][1], 1);
  EXPECT_EQ(whole.d.FanCount[3][2], 1);
  EXPECT_EQ(whole.d.SetPoint[1], 15.0);
  EXPECT_EQ(whole.terminal.keys_left(), 0u);
}

}  // namespace
}  // namespace barnvent
