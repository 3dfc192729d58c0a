#include "report/whole_figures.hpp"

#include <gtest/gtest.h>

#include <string>

#include "report/results_screen.hpp"
#include "support/sample_results.hpp"
#include "support/screen_assert.hpp"

namespace barnvent {
namespace {

using testing::SixStages;
using testing::ThreeStages;
using testing::TwoStages;

// The places where the marks go must be where the boxes write the figures:
// on the sample results every figure is found whole at its place, and every
// figure of the boxes has a place (2S set point and balance figures in box
// 1, N air flows, 2(2S + 1) - 2 bounds and 2S + 1 probabilities, N VERs and
// the four summary figures).
TEST(WholeFigures, PlacesAreWhereTheBoxesWriteTheFigures) {
  struct Case {
    const char* name;
    DesignData d;
  } const kCases[] = {
      {"two stages", TwoStages()},
      {"three stages", ThreeStages()},
      {"six stages", SixStages()},
  };
  for (const Case& c : kCases) {
    Screen s;
    ShowSetPointTable(s, c.d);
    ShowResultBoxes(s, c.d);
    const int n = c.d.StageCount;
    const int sp = n - 1;
    const int ranges = 2 * sp + 1;
    const auto places = ResultFigurePlaces(c.d);
    EXPECT_EQ(static_cast<int>(places.size()), 3 * sp + n + (2 * ranges - 2) + ranges + n + 4)
        << "case " << c.name;
    for (const FigurePlace& p : places) {
      EXPECT_TRUE(ShowsWhole(s, p))
          << "case " << c.name << ": '" << p.text << "' at " << p.col << "," << p.row << "\n"
          << testing::DumpText(s);
    }
  }
}

// Whole means every character of the figure in its colour at its place, and
// nothing beyond column 79.
TEST(WholeFigures, AFigureCutOrOverwrittenIsNotWhole) {
  Screen s;
  s.MoveCursor(10, 3);
  s.SetTextColour(7);
  s.WriteText("  12.50");
  s.MoveCursor(76, 5);
  s.WriteText("12.50");  // the frames' column 80 is no place for a figure
  struct Case {
    const char* name;
    FigurePlace place;
    bool whole;
  } const kCases[] = {
      {"as written", {ResultFigure::kStageVer, 1, 0, "  12.50", 10, 3, 7, 7}, true},
      {"in another colour", {ResultFigure::kStageVer, 1, 0, "  12.50", 10, 3, 7, 15}, false},
      {"one column off", {ResultFigure::kStageVer, 1, 0, "  12.50", 11, 3, 7, 7}, false},
      {"longer than what stands there",
       {ResultFigure::kStageVer, 1, 0, " 112.50", 10, 3, 7, 7},
       false},
      {"into column 80", {ResultFigure::kStageVer, 1, 0, "12.50", 76, 5, 5, 7}, false},
      {"up to column 79", {ResultFigure::kStageVer, 1, 0, "12.5", 76, 5, 4, 7}, true},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ShowsWhole(s, c.place), c.whole) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
