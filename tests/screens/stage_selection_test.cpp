#include "screens/stage_selection.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/set_points.hpp"
#include "support/sample_design.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::FillSampleCatalog;
using testing::MatchesGolden;
using testing::SampleFanFlow;
using testing::ScriptExhausted;
using testing::TestUi;

class StageSelectionTest : public ::testing::Test {
 protected:
  StageSelectionTest() { FillSampleCatalog(t.d); }

  Ui ui() { return t.ui; }

  // Runs the stage dialogue until it waits for a key the script does not
  // hold; the screen is then as the user sees it at that wait.
  void RunUntilWaiting() {
    Ui u = ui();
    EXPECT_THROW(SelectFanStages(u), ScriptExhausted);
  }

  // Answers n at every stage from `first` to 6.
  void NoMoreChanges(int first) {
    for (int s = first; s <= kMaxStages; ++s) t.terminal.Line("n");
  }

  TestUi t;
};

// Screen positions inside the stage window are its interior plus (1, 5).
constexpr int kLeft = 1;
constexpr int kTop = 5;

TEST_F(StageSelectionTest, GuidanceShowsItsTextsInTheirColoursAndRows) {
  Ui u = ui();
  ShowStageGuidance(u);
  EXPECT_TRUE(MatchesGolden(t.console, "stage_guidance.txt"));
  struct Case {
    int row, colour, start;
    const char* text;
  } const kCases[] = {
      {2, 11, 5, "The next step is to select fans for the fan stages."},
      {4, 3, 17, "This requires some guidance,"},
      {7, 3, 2, " This program assumes the static pressure will be 12.5 Pa."},
      {13, 15, 1, " NOTE: The program will ask for data for six vent. stages. "},
      {15, 15, 1, " the number of fans back to 0 (zero).                      "},
      {17, 11, 18, "press any key to continue"},
  };
  for (const Case& c : kCases) {
    EXPECT_TEXT(t.console, 9 + c.start, 3 + c.row, c.text, c.colour, 0) << "row " << c.row;
  }
  EXPECT_EQ(t.console.CellAt(7, 2).fg, 15);
  EXPECT_EQ(t.console.CellAt(9, 3).fg, 7);
  EXPECT_EQ(t.shared.BoxX1, 10);
  EXPECT_EQ(t.shared.BoxX2, 70);
}

TEST_F(StageSelectionTest, NumberQuestionFollowsTheModelLetter) {
  t.terminal.Line("a");
  RunUntilWaiting();
  EXPECT_TRUE(MatchesGolden(t.console, "stage_number_question.txt"));
  EXPECT_TEXT(t.console, kLeft + 1, kTop + 3, "         a       0", 13, 0);
  EXPECT_TEXT(t.console, kLeft + 37, kTop + 15, "How many of fan <a> will there be? ", 13, 0);
  EXPECT_TEXT(t.console, kLeft + 25, kTop + 1, "Air flow rate @ corresponding VER from each fan",
              15, 0);
  EXPECT_TEXT(t.console, kLeft + 1, kTop + 4, "         b       0      2.00 @ 11.50", 7, 0);
  EXPECT_EQ(t.console.ScreenCursorX(), kLeft + 72);
  EXPECT_EQ(t.console.ScreenCursorY(), kTop + 15);
}

TEST_F(StageSelectionTest, TotalsLineShowsTheNewStageAirFlows) {
  t.terminal.Line("a").Line("2");
  RunUntilWaiting();
  EXPECT_TRUE(MatchesGolden(t.console, "stage_totals.txt"));
  EXPECT_TEXT(t.console, kLeft + 1, kTop + 13,
              "    Total Air Flow:     2.40           2.00              1.60", 15, 0);
  EXPECT_TEXT(t.console, kLeft + 1, kTop + 3, "         a       2", 15, 0);
  EXPECT_TEXT(t.console, kLeft + 19, kTop + 3, "      1.20", 7, 0);
  EXPECT_TEXT(t.console, kLeft + 1, kTop + 15, "    Select a fan model <a..j>: ", 13, 0);
  // The answer field's three blanks, in the prompt colour, lie over the
  // first columns of the stage text.
  EXPECT_TEXT(t.console, kLeft + 32, kTop + 15, "   ", 13, 0);
  EXPECT_TEXT(t.console, kLeft + 35, kTop + 15, "    for Stage  1", 10, 0);
  EXPECT_TEXT(t.console, kLeft + 25, kTop + 17, "Enter <n> for no more changes", 15, 0);
  EXPECT_EQ(t.console.ScreenCursorX(), kLeft + 32);
  EXPECT_EQ(t.shared.SavedCursorX, 32);
  EXPECT_EQ(t.shared.SavedCursorY, 15);
}

TEST_F(StageSelectionTest, StageTextTakesTheColourOfItsStage) {
  for (int s = 1; s <= kMaxStages; ++s) {
    TestUi fresh;
    FillSampleCatalog(fresh.d);
    for (int before = 1; before < s; ++before) fresh.terminal.Line("n");
    Ui& u = fresh.ui;
    EXPECT_THROW(SelectFanStages(u), ScriptExhausted);
    EXPECT_TEXT(fresh.console, kLeft + 35, kTop + 15, "    for Stage  " + std::to_string(s), 9 + s,
                0)
        << "stage " << s;
  }
}

TEST_F(StageSelectionTest, NegativeFanCountIsAskedAgainAtTheSamePlace) {
  t.terminal.Line("a").Line("-1");
  RunUntilWaiting();
  EXPECT_TRUE(testing::BlankAt(t.console, kLeft + 72, kTop + 15, 7));
  EXPECT_EQ(t.console.ScreenCursorX(), kLeft + 72);
  EXPECT_EQ(t.console.ScreenCursorY(), kTop + 15);
  EXPECT_TEXT(t.console, kLeft + 37, kTop + 15, "How many of fan <a> will there be? ");
}

// Found by the session fuzzer: a model edited to 1e308 m3/s with 32767 fans
// gave infinite stage totals, shown as garbage in the totals line.
TEST_F(StageSelectionTest, CountWhoseStageAirFlowOverflowsIsAskedAgain) {
  t.d.FanFlow[1][1] = 1e308;
  t.d.FanFlow[2][2] = 1e308;
  t.terminal.Line("a").Line("32767").Line("1");  // stage 1: model a
  t.terminal.Line("b").Line("1");                // model b joins it: finite
  t.terminal.Line("b").Line("2").Line("0");      // 2 fans of b overflow at 12.5 Pa
  RunUntilWaiting();
  EXPECT_EQ(t.d.FanCount[1][1], 1);
  EXPECT_EQ(t.d.FanCount[2][1], 0);
  EXPECT_EQ(t.d.StageFlow[1][1], 1e308);
  EXPECT_EQ(t.d.StageFlow[2][1], SampleFanFlow(2, 1));
  EXPECT_EQ(t.terminal.bells(), 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(t.console.RowText(row).find("inf"), std::string::npos) << "row " << row;
  }
}

// The count of one model in stages 1 to 7 after a whole dialogue; models not
// listed have none.
struct ModelCounts {
  int k;
  int by_stage[7];
};

TEST_F(StageSelectionTest, DialogueSetsCountsAndStageCount) {
  struct Case {
    const char* name;
    int stage_count_before;
    std::vector<const char*> lines;  // typed in turn, one a line
    int stage_count;
    std::vector<ModelCounts> counts;
    // StageFlow[1..3][s] of stages 1 to 6, worked by hand from the counts
    // and the sample catalogue (a: 1.20, 1.00, 0.80; b: 2.0, 1.8, 1.6;
    // c: 2.5, 2.3, 2.1; d: 3.0, 2.8, 2.6; j: 6.0, 5.8, 5.6 m3/s).
    double flows[6][3];
  } const kCases[] = {
      {"n at every stage", 4, {"n", "n", "n", "n", "n", "n"}, 4, {}, {}},
      {"stage 1 only, copied forward",
       0,
       {"a", "2", "n", "n", "n", "n", "n", "n"},
       1,
       {{1, {2, 2, 2, 2, 2, 2, 2}}},
       {{2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6}}},
      {"model chosen in stage 3 with its count unchanged",
       0,
       {"a", "2", "n", "n", "a", "2", "n", "n", "n", "n"},
       3,
       {{1, {2, 2, 2, 2, 2, 2, 2}}},
       {{2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6},
        {2.4, 2.0, 1.6}}},
      {"b3 on one line answers the number too",
       0,
       {"b3", "n", "n", "n", "n", "n", "n"},
       1,
       {{2, {3, 3, 3, 3, 3, 3, 3}}},
       {{6.0, 5.4, 4.8},
        {6.0, 5.4, 4.8},
        {6.0, 5.4, 4.8},
        {6.0, 5.4, 4.8},
        {6.0, 5.4, 4.8},
        {6.0, 5.4, 4.8}}},
      {"capital letters, rejected characters skipped",
       0,
       {"x?J", "4", "zN", "C1 N", "n", "n", "n", "n"},
       2,
       {{10, {4, 4, 4, 4, 4, 4, 4}}, {3, {0, 1, 1, 1, 1, 1, 1}}},
       {{24.0, 23.2, 22.4},
        {26.5, 25.5, 24.5},
        {26.5, 25.5, 24.5},
        {26.5, 25.5, 24.5},
        {26.5, 25.5, 24.5},
        {26.5, 25.5, 24.5}}},
      {"-1 refused, then a count",
       0,
       {"a", "-1", "3", "n", "n", "n", "n", "n", "n"},
       1,
       {{1, {3, 3, 3, 3, 3, 3, 3}}},
       {{3.6, 3.0, 2.4},
        {3.6, 3.0, 2.4},
        {3.6, 3.0, 2.4},
        {3.6, 3.0, 2.4},
        {3.6, 3.0, 2.4},
        {3.6, 3.0, 2.4}}},
      {"fans added stage by stage up to stage 6",
       0,
       {"a1", "n", "a2", "n", "b1", "n", "b2", "n", "c1", "n", "d5", "a0", "n"},
       6,
       {{1, {1, 2, 2, 2, 2, 0, 0}},
        {2, {0, 0, 1, 2, 2, 2, 2}},
        {3, {0, 0, 0, 0, 1, 1, 1}},
        {4, {0, 0, 0, 0, 0, 5, 5}}},
       {{1.2, 1.0, 0.8},
        {2.4, 2.0, 1.6},
        {4.4, 3.8, 3.2},
        {6.4, 5.6, 4.8},
        {8.9, 7.9, 6.9},
        {21.5, 19.9, 18.3}}},
  };
  for (const Case& c : kCases) {
    TestUi fresh;
    FillSampleCatalog(fresh.d);
    fresh.d.StageCount = static_cast<std::int16_t>(c.stage_count_before);
    // Counts left from an earlier selection are cleared first.
    fresh.d.FanCount[5][2] = 9;
    for (const char* line : c.lines) fresh.terminal.Line(line);
    Ui& u = fresh.ui;
    SelectFanStages(u);
    EXPECT_EQ(fresh.d.StageCount, c.stage_count) << "case " << c.name;
    EXPECT_EQ(fresh.terminal.keys_left(), 0u) << "case " << c.name;
    int want[8][kModels + 1] = {};
    for (const ModelCounts& m : c.counts) {
      for (int s = 1; s <= 7; ++s) want[s][m.k] = m.by_stage[s - 1];
    }
    for (int s = 1; s <= 7; ++s) {
      for (int k = 1; k <= kModels; ++k) {
        ASSERT_EQ(fresh.d.FanCount[k][s], want[s][k])
            << "case " << c.name << " stage " << s << " model " << k;
      }
    }
    for (int s = 1; s <= 6; ++s) {
      for (int p = 1; p <= kPressureLevels; ++p) {
        EXPECT_NEAR(fresh.d.StageFlow[p][s], c.flows[s - 1][p - 1], 1e-12)
            << "case " << c.name << " stage " << s << " pressure " << p;
      }
    }
  }
}

TEST_F(StageSelectionTest, KeyLeavingTheGuidanceIsNotSeenByTheDialogue) {
  // "a" leaves the guidance; if the dialogue saw it, stage 1 would get
  // model a and take "b" as its number.
  t.terminal.Keys("a");
  t.terminal.Line("b").Line("1").Line("n").Line("c").Line("1").Line("n");
  for (int s = 3; s <= 6; ++s) t.terminal.Line("n");
  t.terminal.Line("10").Keys("n");
  Ui u = ui();
  ChooseStagesAndSetPoints(u);
  EXPECT_EQ(t.shared.LastKey, 'n');
  EXPECT_EQ(t.d.FanCount[1][1], 0);
  EXPECT_EQ(t.d.FanCount[2][1], 1);
  EXPECT_EQ(t.d.FanCount[3][2], 1);
  EXPECT_EQ(t.d.StageCount, 2);
  EXPECT_EQ(t.d.SetPoint[1], 10.0);
  EXPECT_EQ(t.terminal.keys_left(), 0u);
}

// A model row too wide for the stage window would run onto the next model's
// row. Its widened figures show a mark instead, left to right until the row
// fits, and the marks stand with the whole figures on the empty row under
// the totals (screen row 19). A figure widened within the row keeps its
// place and pushes the rest of the row to the right.
TEST_F(StageSelectionTest, FanTableRowsNeverRunIntoTheNext) {
  struct Case {
    const char* name;
    std::function<void(DesignData&)> change;
    const char* row_c;    // model c's row, screen row 10 from column 2
    const char* row_e;    // model e's row, screen row 12
    const char* entries;  // screen row 19 from column 2
  } const kCases[] = {
      {"a flow widened within its row", [](DesignData& d) { d.FanFlow[2][3] = 12345.0; },
       "         c       0      2.50 @ 11.7512345.00 @ 10.75      2.10 @  9.75",
       "         e       0      3.50 @ 12.25   3.30 @ 11.25      3.10 @ 10.25", ""},
      {"a flow too wide for the row", [](DesignData& d) { d.FanFlow[1][3] = 1e20; },
       "         c       0        *1 @ 11.75   2.30 @ 10.75      2.10 @  9.75",
       "         e       0      3.50 @ 12.25   3.30 @ 11.25      3.10 @ 10.25",
       "*1 100000000000000000000.00"},
      {"two rows with a mark each",
       [](DesignData& d) {
         d.FanFlow[1][3] = 1e20;
         d.FanVer[3][5] = 1e30;
       },
       "         c       0        *1 @ 11.75   2.30 @ 10.75      2.10 @  9.75",
       "         e       0      3.50 @ 12.25   3.30 @ 11.25      3.10 @    *2",
       "*1 100000000000000000000.00  *2 1000000000000000019884624838656.00"},
  };
  for (const Case& c : kCases) {
    TestUi u;
    FillSampleCatalog(u.d);
    c.change(u.d);
    Ui ui = u.ui;
    EXPECT_THROW(SelectFanStages(ui), ScriptExhausted) << "case " << c.name;
    const Screen& s = u.console;
    EXPECT_TEXT(s, 2, 10, c.row_c, 7, 0) << "case " << c.name;
    EXPECT_TEXT(s, 2, 11, "         d       0      3.00 @ 12.00   2.80 @ 11.00      2.60 @ 10.00",
                7, 0)
        << "case " << c.name;
    EXPECT_TEXT(s, 2, 12, c.row_e, 7, 0) << "case " << c.name;
    const std::string entries = c.entries;
    EXPECT_TEXT(s, 2, 19, entries + std::string(78 - entries.size(), ' ')) << "case " << c.name;
    EXPECT_TEXT(s, 2, 20, "    Select a fan model <a..j>: ", 13, 0) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
