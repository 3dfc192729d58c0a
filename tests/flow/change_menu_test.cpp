/*
 * Feeds scripted keys to ChangeMenu and checks the screen and the design it leaves behind. Each
 * test draws the results first, because the menu is laid over them, then queues its keys and makes
 * one call. That call loops through question, input, new calculation and new results until q ends
 * it. A script without a final q runs dry at a question and throws ScriptExhausted, which lets a
 * test look at the screen while the menu waits.
 */
#include "flow/change_menu.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "calc/season_calculation.hpp"
#include "calc/stage_table.hpp"
#include "report/results_screen.hpp"
#include "support/sample_design.hpp"
#include "support/sample_results.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::MatchesGolden;
using testing::ScriptedTerminal;
using testing::ScriptExhausted;
using testing::TestUi;

// Each of the two questions as it waits over the six-stage results: in red on
// black inside the light red frame of the lower right corner, the cursor at
// its end, no bell for the key ignored before it.
TEST(ChangeMenu, EachQuestionStandsOverTheResults) {
  struct Case {
    const char* name;
    const char* keys;
    const char* golden;
    const char* first_line;
    const char* second_line;
    // Both lines start at column 38, so the cursor rests at 38 plus the length of the second line:
    // 38 + 33 = 71 for the first question, 38 + 39 = 77 for the group question.
    int cursor_x;
    char last_key;
  } const kCases[] = {
      {"first question", "x?", "change_menu_first.txt", "  Next you can change design parameters",
       "        Changes <c> or Quit <q>? ", 71, '?'},
      {"group question covers the first", "Cx", "change_menu_group.txt",
       " Change: <b>uilding parameters, <w>eather", " data, <f>an selection or <s>etpoints? ", 77,
       'x'},
  };
  for (const Case& c : kCases) {
    TestUi t;
    t.d = testing::SixStages();
    ShowResults(t.console, t.d);
    t.terminal.Keys(c.keys);
    // Neither script holds an answer to its last question, so the exception leaves the question
    // standing on the screen for the checks below.
    EXPECT_THROW(ChangeMenu(t.ui), ScriptExhausted) << "case " << c.name;
    const Screen& s = t.console;
    EXPECT_TRUE(MatchesGolden(s, c.golden)) << "case " << c.name;
    EXPECT_TEXT(s, 38, 22, c.first_line, 4, 0) << "case " << c.name;
    EXPECT_TEXT(s, 38, 23, c.second_line, 4, 0) << "case " << c.name;
    EXPECT_EQ(s.CellAt(37, 21).ch, kFrameTopLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(37, 21).fg, 12) << "case " << c.name;
    EXPECT_EQ(s.CellAt(80, 24).ch, kFrameBottomRight) << "case " << c.name;
    EXPECT_EQ(s.ScreenCursorX(), c.cursor_x) << "case " << c.name;
    EXPECT_EQ(s.ScreenCursorY(), 23) << "case " << c.name;
    EXPECT_EQ(s.TotalBells(), 0) << "case " << c.name;
    // Shows that the ignored key was really read, so the silent bell is not just a key left
    // waiting.
    EXPECT_EQ(t.shared.LastKey, c.last_key) << "case " << c.name;
  }
}

TEST(ChangeMenu, QuitRunsTheSaveDialoguesAndReturns) {
  struct Case {
    const char* name;
    bool temp_changed;
    const char* keys;
  } const kCases[] = {
      {"q, nothing changed", false, "q"},
      {"Q, nothing changed", false, "Q"},
      {"q, own hours changed and not saved", true, "qn"},
  };
  for (const Case& c : kCases) {
    TestUi t;
    t.d = testing::TwoStages();
    t.d.TempDataChanged = c.temp_changed;
    ShowResults(t.console, t.d);
    t.terminal.Keys(c.keys);
    Ui& u = t.ui;
    ChangeMenu(u);
    // Catches a save question that was not asked, since the n would be left over. A question too
    // many would throw ScriptExhausted instead.
    EXPECT_EQ(t.terminal.keys_left(), 0u) << "case " << c.name;
    for (int row = 1; row <= 25; ++row) {
      EXPECT_TRUE(testing::BlankAt(t.console, 1, row, 80)) << "case " << c.name << " row " << row;
    }
  }
}

// A whole design of three stages, calculated and reported, with the change
// menu waiting over it.
class ChangeGroupTest : public ::testing::Test {
 protected:
  static void Build(DesignData& d) {
    testing::FillSampleCatalog(d);
    testing::FillSampleBins(d);
    testing::FillSampleBuilding(d);
    // Indexed [stage][model], the reverse of FanCount, with row and column 0 unused. The rows are
    // running totals: stage 3 has 2, 1 and 2 fans of models 1 to 3, not that many more than stage
    // 2.
    const int counts[4][4] = {{}, {0, 2, 0, 0}, {0, 2, 1, 0}, {0, 2, 1, 2}};
    for (int s = 1; s <= 3; ++s) {
      for (int k = 1; k <= 3; ++k) d.FanCount[k][s] = static_cast<std::int16_t>(counts[s][k]);
      ComputeStage(d, s);
    }
    d.StageCount = 3;
    d.SetPoint[0] = -100.0;
    d.SetPoint[1] = 10.0;
    d.SetPoint[2] = 15.0;
    d.CityIndex = 5;
    for (int b = 1; b <= kBins; ++b) d.BinUpperBound[b] = d.BinRange[b].High;
    // Comes last because the season figures depend on the stages, set points and bins filled in
    // above.
    CalculateSeason(d);
  }

  // The case table fills this by position, so the order of the members must match its braces.
  struct Groups {
    bool building, weather, stages, set_points;
  };

  // A group counts as changed as soon as one of its values differs. The stage group also compares
  // the flow and VER computed from the fan counts.
  static Groups Changed(const DesignData& a, const DesignData& b) {
    return {
        a.Elevation != b.Elevation || a.UA != b.UA || a.FP != b.FP ||
            a.ElectricityCost != b.ElectricityCost || a.HeatCoefA != b.HeatCoefA ||
            a.HeatCoefB != b.HeatCoefB || a.HeatCoefC != b.HeatCoefC,
        a.CityIndex != b.CityIndex || !(a.BinHours == b.BinHours) ||
            !(a.BinUpperBound == b.BinUpperBound),
        !(a.FanCount == b.FanCount) || a.StageCount != b.StageCount ||
            !(a.StageFlow == b.StageFlow) || !(a.StageVer == b.StageVer),
        !(a.SetPoint == b.SetPoint),
    };
  }
};

TEST_F(ChangeGroupTest, EachGroupChangesOnlyItsOwnValues) {
  struct Case {
    const char* name;
    std::function<void(ScriptedTerminal&)> script;
    Groups changed;
  } const kCases[] = {
      {"building parameters",
       [](auto& k) {
         k.Keys("cb");
         // In order: elevation, UA, FP, electricity cost and the three heat coefficients.
         for (const char* v : {"300", "250", "25", "0.1", "4000", "-40", "-1.5"}) k.Line(v);
         k.Keys("nn");
       },
       {true, false, false, false}},
      {"weather", [](auto& k) { k.Keys("cw").Keys("cy"); }, {false, true, false, false}},
      {"fan selection, then set points",
       [](auto& k) {
         // The first a only leaves the guidance; a3 is the first entry of stage 1, and each n
         // closes a stage.
         k.Keys("cf").Keys("a").Line("a3").Line("n").Line("b2").Line("n");
         for (int s = 3; s <= 6; ++s) k.Line("n");
         // Two stages need a single set point, so a new fan selection changes the set points too.
         k.Line("12").Keys("n");
       },
       {false, false, true, true}},
      {"set points",
       [](auto& k) { k.Keys("cs").Line("11").Line("16").Keys("n"); },
       {false, false, false, true}},
  };
  for (const Case& c : kCases) {
    TestUi t;
    Build(t.d);
    // Copied before the menu runs, since ChangeMenu works on t.d itself.
    const DesignData before = t.d;
    ShowResults(t.console, t.d);
    c.script(t.terminal);
    // Ends the loop after one change; without it the call would throw at the next first question.
    t.terminal.Keys("q");
    Ui& u = t.ui;
    ChangeMenu(u);
    const Groups g = Changed(before, t.d);
    EXPECT_EQ(g.building, c.changed.building) << "case " << c.name;
    EXPECT_EQ(g.weather, c.changed.weather) << "case " << c.name;
    EXPECT_EQ(g.stages, c.changed.stages) << "case " << c.name;
    EXPECT_EQ(g.set_points, c.changed.set_points) << "case " << c.name;
    EXPECT_EQ(t.terminal.keys_left(), 0u) << "case " << c.name;
    // Every pass ends with a new calculation of the changed design.
    EXPECT_TRUE(t.d.HasResult) << "case " << c.name;
    // A different average shows that the season was calculated from the new values and not carried
    // over from Build.
    EXPECT_NE(t.d.AverageFlow, before.AverageFlow) << "case " << c.name;
  }
}

TEST_F(ChangeGroupTest, ResultsAreShownAgainAfterTheChange) {
  TestUi t;
  Build(t.d);
  ShowResults(t.console, t.d);
  t.terminal.Keys("cs").Line("11").Line("16").Keys("n");
  Ui& u = t.ui;
  // With no q in the script, the call stops at the first question after the change.
  EXPECT_THROW(ChangeMenu(u), ScriptExhausted);
  // Three stages: box 1 from column 25, set points on rows 7 and 8; the menu
  // asks its first question again over the new results.
  EXPECT_TEXT(t.console, 26, 7, "  11.0", 11, 0);
  EXPECT_TEXT(t.console, 26, 8, "  16.0", 11, 0);
  EXPECT_TEXT(t.console, 38, 23, "        Changes <c> or Quit <q>? ", 4, 0);
}

TEST_F(ChangeGroupTest, FiftyPassesInARowWorkLikeTheFirst) {
  TestUi t;
  Build(t.d);
  ShowResults(t.console, t.d);
  // All fifty passes are queued before the single call, so they run inside one ChangeMenu loop.
  // Upper and lower case take turns.
  for (int pass = 1; pass <= 50; ++pass) {
    t.terminal.Keys(pass % 2 == 0 ? "CS" : "cs");
    // Adding 20 keeps the second set point above the first in every pass; the last pass enters 50
    // and 70.
    t.terminal.Line(std::to_string(pass)).Line(std::to_string(pass + 20)).Keys("n");
  }
  Ui& u = t.ui;
  EXPECT_THROW(ChangeMenu(u), ScriptExhausted);
  EXPECT_EQ(t.terminal.keys_left(), 0u);
  EXPECT_EQ(t.d.SetPoint[1], 50.0);
  EXPECT_EQ(t.d.SetPoint[2], 70.0);
  EXPECT_EQ(t.d.StageCount, 3);
  EXPECT_EQ(t.d.CityIndex, 5);
  EXPECT_TEXT(t.console, 26, 7, "  50.0", 11, 0);
  EXPECT_TEXT(t.console, 26, 8, "  70.0", 11, 0);
  EXPECT_TEXT(t.console, 38, 22, "  Next you can change design parameters", 4, 0);
}

}  // namespace
}  // namespace barnvent
