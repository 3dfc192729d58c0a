#include "report/results_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "support/sample_results.hpp"
#include "support/screen_assert.hpp"

namespace barnvent {
namespace {

using testing::MatchesGolden;
using testing::SixStages;
using testing::ThreeStages;
using testing::TwoStages;

TEST(ResultsScreen, MatchesTheLayoutForTwoThreeAndSixStages) {
  struct Case {
    const char* name;
    DesignData d;
    const char* golden;
  } const kCases[] = {
      {"two stages", TwoStages(), "results_n2.txt"},
      {"three stages", ThreeStages(), "results_n3.txt"},
      {"six stages", SixStages(), "results_n6.txt"},
  };
  for (const Case& c : kCases) {
    Screen screen;
    ShowResults(screen, c.d);
    EXPECT_TRUE(MatchesGolden(screen, c.golden)) << "case " << c.name;
    EXPECT_EQ(screen.TextColour(), 5) << "case " << c.name;
    EXPECT_EQ(screen.WindowLeft(), 1) << "case " << c.name;
    EXPECT_EQ(screen.WindowBottom(), 25) << "case " << c.name;
  }
}

// The six-stage sample cut down to its first n stages.
DesignData FirstStagesOfSix(int n) {
  DesignData d = SixStages();
  d.StageCount = static_cast<std::int16_t>(n);
  d.SetPointCount = static_cast<std::int16_t>(n - 1);
  d.RangeCount = static_cast<std::int16_t>(2 * n - 1);
  return d;
}

TEST(ResultsScreen, BoxCornersFollowTheNumberOfStages) {
  struct Case {
    const char* name;
    DesignData d;
    int x1, y1;       // box 1, top left
    int box2_top;     // box 2 frame from this row to row 10
    int box3_bottom;  // box 3 frame from row 10 to this row
    int box4_bottom;  // box 4 frame from row 11 to this row
    int title_x, title_y;
  } const kCases[] = {
      {"two stages", TwoStages(), 33, 5, 5, 17, 16, 43, 6},
      {"three stages", ThreeStages(), 25, 4, 4, 19, 17, 41, 5},
      {"four stages", FirstStagesOfSix(4), 17, 3, 3, 21, 18, 37, 4},
      {"five stages", FirstStagesOfSix(5), 9, 2, 2, 23, 19, 33, 3},
      {"six stages", SixStages(), 1, 1, 1, 25, 20, 29, 2},
  };
  for (const Case& c : kCases) {
    Screen s;
    ShowResults(s, c.d);
    EXPECT_EQ(s.CellAt(c.x1, c.y1).ch, kFrameTopLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(c.x1, c.y1).fg, 11) << "case " << c.name;
    EXPECT_EQ(s.CellAt(61, 9).ch, kFrameBottomRight) << "case " << c.name;
    EXPECT_EQ(s.CellAt(63, c.box2_top).ch, kFrameTopLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(80, 10).ch, kFrameBottomRight) << "case " << c.name;
    EXPECT_EQ(s.CellAt(80, 10).fg, 7) << "case " << c.name;
    EXPECT_EQ(s.CellAt(1, 10).ch, kFrameTopLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(35, c.box3_bottom).ch, kFrameBottomRight) << "case " << c.name;
    EXPECT_EQ(s.CellAt(63, 11).ch, kFrameTopLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(80, c.box4_bottom).ch, kFrameBottomRight) << "case " << c.name;
    EXPECT_EQ(s.CellAt(80, c.box4_bottom).fg, 15) << "case " << c.name;
    EXPECT_EQ(s.CellAt(37, 10).ch, kFrameTopLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(61, 20).ch, kFrameBottomRight) << "case " << c.name;
    EXPECT_EQ(s.CellAt(61, 20).fg, 5) << "case " << c.name;
    EXPECT_TEXT(s, c.title_x, c.title_y, "Ventilation Stages", 11, 0) << "case " << c.name;
    // The label's last letter is gone under the first stage number's field.
    EXPECT_TEXT(s, c.x1 + 1, c.y1 + 2, "Set Point       1", 11, 0) << "case " << c.name;
    EXPECT_TRUE(testing::BlankAt(s, 37, 21, 44)) << "case " << c.name;
    EXPECT_EQ(s.CellAt(80, 25).ch, U' ') << "case " << c.name;
    // The last range line, and nothing written below it inside the frame.
    const int n = c.d.StageCount;
    EXPECT_TEXT(s, 10, 13 + 2 * n - 1, " to maximum : ", 7, 0) << "case " << c.name;
    EXPECT_EQ(s.CellAt(1, 14 + 2 * n - 1).ch, kFrameBottomLeft) << "case " << c.name;
    // Stage numbers: stage j's ends at column x1 + 17 + 8(j - 1).
    for (int j = 1; j <= n; ++j) {
      EXPECT_TEXT(s, c.x1 + 17 + 8 * (j - 1), c.y1 + 2, std::to_string(j), 11, 0)
          << "case " << c.name << " stage " << j;
    }
  }
}

TEST(ResultsScreen, FiguresStandInTheirColours) {
  Screen s;
  ShowResults(s, TwoStages());
  EXPECT_TEXT(s, 34, 8, "  18.0", 11, 0);  // column 33 is the frame
  EXPECT_TEXT(s, 45, 8, "    5.25   12.50", 7, 0);
  EXPECT_TEXT(s, 64, 6, "  Ventilation", 7, 0);
  EXPECT_TEXT(s, 64, 9, "  2 :     6.00", 15, 0);
  EXPECT_TEXT(s, 2, 11, "    Probabilities of outdoor", 7, 0);
  EXPECT_TEXT(s, 2, 14, " minimum to    5.25 : ", 7, 0);
  EXPECT_TEXT(s, 24, 16, "0.400000", 3, 0);
  EXPECT_TEXT(s, 65, 12, "   Fan Stage", 15, 0);
  EXPECT_TEXT(s, 64, 15, "  2 :   12.000", 7, 0);
  EXPECT_TEXT(s, 39, 12, " rate, m3/s:     3.70", 15, 0);
  EXPECT_TEXT(s, 39, 14, "Duty Factor:   0.6167", 15, 0);
  EXPECT_TEXT(s, 39, 17, " ventilate: $  286.89", 15, 0);
  EXPECT_TEXT(s, 39, 19, "Average VER:    11.30", 15, 0);
}

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(ResultsScreen, FigureWithoutValueShowsNotAvailable) {
  struct Case {
    const char* name;
    void (*change)(DesignData&);
    int col, row;
    const char* text;
  } const kCases[] = {
      {"average flow", [](DesignData& d) { d.AverageFlow.reset(); }, 39, 12,
       " rate, m3/s:      n/a"},
      {"duty factor", [](DesignData& d) { d.OverallDuty.reset(); }, 39, 14,
       "Duty Factor:      n/a"},
      {"yearly cost", [](DesignData& d) { d.YearlyCost.reset(); }, 39, 17, " ventilate: $     n/a"},
      {"average VER", [](DesignData& d) { d.AverageVer.reset(); }, 39, 19, "Average VER:      n/a"},
      {"average VER not a number", [](DesignData& d) { d.AverageVer = kNan; }, 39, 19,
       "Average VER:      n/a"},
      {"stage VER not a number", [](DesignData& d) { d.StageVer[2] = kNan; }, 64, 15,
       "  2 :      n/a"},
      {"infinite stage flow", [](DesignData& d) { d.StageFlow[2][1] = kInf; }, 64, 8,
       "  1 :      n/a"},
      {"balance temperature", [](DesignData& d) { d.BalanceTemp[1][2] = -kInf; }, 53, 8,
       "     n/a"},
  };
  for (const Case& c : kCases) {
    DesignData d = TwoStages();
    c.change(d);
    Screen s;
    ShowResults(s, d);
    EXPECT_TEXT(s, c.col, c.row, c.text) << "case " << c.name;
  }
  Screen s;
  ShowResults(s, ThreeStages());
  EXPECT_TEXT(s, 39, 19, "Average VER:      n/a", 15, 0);
}

// A figure wider than its field widens it to the right as long as it still
// shows whole; one that would be cut (under a frame, at the last column, or
// under the figure written after it) shows a mark, and the mark stands with
// the whole figure on the first free row below, outside the boxes.
TEST(ResultsScreen, WideFigureShowsWholeInItsPlaceOrBelowIt) {
  struct Case {
    const char* name;
    std::function<void(DesignData&)> change;
    int col, row;       // where the figure or its mark stands
    const char* shown;  // what stands there
    int fg;
    int entry_col, entry_row;  // the entry below, 0 for none
    const char* entry;
  } const kCases[] = {
      // 9 columns from column 52 end at 60, left of the frame.
      {"a six-digit cost widens its field", [](DesignData& d) { d.YearlyCost = 123456.0; }, 52, 17,
       "123456.00", 15, 0, 0, ""},
      // 10 columns would end under the frame at column 61. The free row
      // below row 17 is row 18, left of box 5.
      {"a seven-digit cost is marked", [](DesignData& d) { d.YearlyCost = 1234567.0; }, 52, 17,
       "      *1", 15, 1, 18, "*1 1234567.00"},
      // 11 columns from column 24 end at 34, left of the frame at 35.
      {"a probability ending before the frame",
       [](DesignData& d) { d.RangeProbability[2] = 1234.5; }, 24, 15, "1234.500000", 3, 0, 0, ""},
      // Row 17 is free right of box 5, below box 4.
      {"a probability reaching the frame", [](DesignData& d) { d.RangeProbability[2] = 12345.5; },
       24, 15, "      *1", 3, 63, 17, "*1 12345.500000"},
      // Eight columns still fit the nine-column field of range 2's lower
      // bound, whose first column is the frame.
      {"an eight-column bound fits", [](DesignData& d) { d.BalanceTemp[1][1] = 12345.0; }, 2, 15,
       "12345.00 to   12.50 : ", 7, 0, 0, ""},
      // Nine columns lose their first to the frame: marked in both boxes.
      // Box 1 has room for it, but behind it the next figure would run
      // into box 1's frame; with the mark in its place that one fits again.
      {"a nine-column bound is marked", [](DesignData& d) { d.BalanceTemp[1][1] = 123456.0; }, 2,
       15, "      *1 to   12.50 : ", 7, 1, 9, "*1 123456.00"},
      // A stage air flow of 1e12 would run into column 80 of box 2.
      // Stage 2's air flow stands on row 9. Row 17 right of box 5 is one
      // column short for its entry.
      {"a stage air flow", [](DesignData& d) { d.StageFlow[2][2] = 1e12; }, 70, 9, "      *1", 15,
       1, 18, "*1 1000000000000.00"},
  };
  for (const Case& c : kCases) {
    DesignData d = TwoStages();
    c.change(d);
    Screen s;
    ShowResults(s, d);
    EXPECT_TEXT(s, c.col, c.row, c.shown, c.fg, 0) << "case " << c.name << "\n"
                                                   << testing::DumpText(s);
    if (c.entry_row != 0) {
      const std::string entry = c.entry;
      EXPECT_TEXT(s, c.entry_col, c.entry_row, entry, c.fg, 0) << "case " << c.name << "\n"
                                                               << testing::DumpText(s);
      EXPECT_EQ(s.CellAt(c.entry_col + static_cast<int>(entry.size()), c.entry_row).ch, U' ')
          << "case " << c.name;
    }
    // The boxes stay where two stages put them.
    EXPECT_EQ(s.CellAt(33, 5).ch, kFrameTopLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(1, 17).ch, kFrameBottomLeft) << "case " << c.name;
    EXPECT_EQ(s.CellAt(61, 20).ch, kFrameBottomRight) << "case " << c.name;
    EXPECT_EQ(s.TextColour(), 5) << "case " << c.name;
  }
}

// With six stages nothing is free below the ranges but the last row right of
// box 3: a short entry goes there; one too long for it is left out rather
// than cut, and nothing scrolls.
TEST(ResultsScreen, SixStagesKeepTheirBoxesWithWideFigures) {
  DesignData d = SixStages();
  d.BalanceTemp[5][6] = 1e70;  // the last range line, on row 24
  d.YearlyCost = 1234567.0;
  Screen s;
  ShowResults(s, d);
  // Marks are numbered in the order the boxes write the figures: T(5, 6) in
  // box 1 (row 8, its field ending at column 60) comes first. It stands too
  // as the upper bound of range 10 and the lower one of range 11.
  EXPECT_TEXT(s, 53, 8, "      *1", 7, 0);
  EXPECT_TEXT(s, 10, 23, " to      *1 : ", 7, 0);
  EXPECT_TEXT(s, 2, 24, "      *1 to maximum : ", 7, 0);
  EXPECT_TEXT(s, 39, 17, " ventilate: $      *2", 15, 0);
  EXPECT_TEXT(s, 37, 25, "*2 1234567.00", 15, 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(s.RowText(row).find("*1 1"), std::string::npos) << "row " << row;
  }
  EXPECT_EQ(s.CellAt(1, 1).ch, kFrameTopLeft);
  EXPECT_EQ(s.CellAt(1, 25).ch, kFrameBottomLeft);
  EXPECT_EQ(s.CellAt(80, 25).ch, U' ');
}

TEST(ResultsScreen, NoResultGivesANoticeInsteadOfFigures) {
  DesignData d = TwoStages();
  d.HasResult = false;
  Screen s;
  ShowResults(s, d);
  EXPECT_TEXT(s, 18, 8, "No results can be calculated for this design.");
  EXPECT_TRUE(testing::BlankAt(s, 37, 21, 44));
}

}  // namespace
}  // namespace barnvent
