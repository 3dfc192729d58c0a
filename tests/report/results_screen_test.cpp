#include "report/results_screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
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

TEST(ResultsScreen, WideFigureWidensItsFieldWithoutScrolling) {
  DesignData d = SixStages();
  d.BalanceTemp[5][6] = 1e70;  // the last range line, on row 24
  d.YearlyCost = 1234567.0;
  Screen s;
  ShowResults(s, d);
  EXPECT_TEXT(s, 39, 17, " ventilate: $1234567.0");  // the frame at 61 covers the rest
  // The lower bound's first digit lies under the frame; the line is cut at
  // column 79 so that it neither wraps nor scrolls.
  EXPECT_TEXT(s, 1, 24, "║0000000000");
  EXPECT_TEXT(s, 35, 24, "║");
  EXPECT_TEXT(s, 72, 24, ".00 to m");
  EXPECT_EQ(s.CellAt(80, 24).ch, U' ');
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
