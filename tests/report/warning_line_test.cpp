/*
 * Runs the full results screen on sample designs whose bin hours, stage flows or probabilities are
 * altered, and checks the warning text on row 25. Each case builds its design from a sample, and
 * the test draws it twice: once in full, once with the boxes alone. Comparing the two shows that
 * the warning line leaves rows 1 to 24 untouched.
 */
#include "report/warning_line.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "report/results_screen.hpp"
#include "support/sample_results.hpp"
#include "support/screen_assert.hpp"

namespace barnvent {
namespace {

using testing::SixStages;
using testing::ThreeStages;
using testing::TwoStages;

// Location 1 with `hours` in each of the 15 bins.
void Hours(DesignData& d, double hours) {
  d.CityIndex = 1;
  for (int b = 1; b <= kBins; ++b) d.BinHours[b][1] = hours;
}

// A year of 8760 hours in bin 1 of location 1: no warning of the hours.
void SoundYear(DesignData& d) {
  Hours(d, 0.0);
  // Must follow the zero fill, which would otherwise wipe this bin; the sum is then exactly 8760.
  d.BinHours[1][1] = 8760.0;
}

struct Case {
  const char* name;
  std::function<DesignData()> design;
  const char* line;  // the text on row 25, "" for none
  int column;        // where it starts
};

const Case kCases[] = {
    {"sound two-stage design",
     [] {
       DesignData d = TwoStages();
       SoundYear(d);
       return d;
     },
     "", 0},
    {"one warning sits under the change menu's left edge",
     [] {
       DesignData d = TwoStages();
       Hours(d, 1000.0);
       return d;
     },
     "Bin hours add up to 15000, not 8760", 37},
    {"more warnings: the first, and how many more",
     [] {
       DesignData d = ThreeStages();
       Hours(d, 1000.0);
       d.StageFlow[2][3] = 4.0;
       // Adds a third warning, so the line counts two beyond the first.
       d.RangeProbability[5] = -0.1;
       return d;
     },
     // 47 columns, so that it ends in column 79.
     "Bin hours add up to 15000, not 8760 (+2 more)", 35},
    {"six stages: the line stays right of the range box",
     [] {
       DesignData d = SixStages();
       SoundYear(d);
       d.StageFlow[2][6] = 1.0;
       return d;
     },
     "Stage 6 air flow is not above stage 5", 37},
    {"six stages: without room for the count, the first warning alone",
     [] {
       DesignData d = SixStages();
       Hours(d, 1000.0);
       // With " (+1 more)" the text would be 45 characters and end in column 81 from column 37,
       // and further left stands the box corner in column 35.
       d.StageFlow[2][6] = 1.0;
       return d;
     },
     "Bin hours add up to 15000, not 8760", 37},
    {"six stages: the count where it fits",
     [] {
       DesignData d = SixStages();
       Hours(d, 0.0);
       // The shorter total makes 41 characters with the count, so the line ends in column 77.
       d.StageFlow[2][6] = 1.0;
       return d;
     },
     "Bin hours add up to 0, not 8760 (+1 more)", 37},
};

TEST(WarningLine, ShowsTheFirstWarningOnTheLastRowAndLeavesTheBoxes) {
  for (const Case& c : kCases) {
    const DesignData d = c.design();
    Screen screen;
    ShowResults(screen, d);
    // The boxes alone, without the warning line: rows 1 to 24 must match.
    Screen boxes;
    ShowSetPointTable(boxes, d);
    ShowResultBoxes(boxes, d);
    const std::string line = c.line;
    if (line.empty()) {
      EXPECT_TRUE(testing::BlankAt(screen, 37, 25, 43)) << "case " << c.name;
    } else {
      EXPECT_TEXT(screen, c.column, 25, line, 13, 0) << "case " << c.name;
      // The blank check runs from behind the text through column 79; a line ending there leaves a
      // width of 0.
      EXPECT_TRUE(testing::BlankAt(screen, c.column + static_cast<int>(line.size()), 25,
                                   80 - c.column - static_cast<int>(line.size())))
          << "case " << c.name;
    }
    for (int row = 1; row <= 24; ++row) {
      EXPECT_EQ(screen.RowText(row), boxes.RowText(row)) << "case " << c.name << ", row " << row;
    }
    // With six stages the range box ends on row 25 itself, which the row comparison above leaves
    // out.
    if (d.StageCount == 6) {
      EXPECT_EQ(screen.CellAt(1, 25).ch, kFrameBottomLeft) << "case " << c.name;
      EXPECT_EQ(screen.CellAt(35, 25).ch, kFrameBottomRight) << "case " << c.name;
    }
    EXPECT_EQ(screen.TextColour(), 5) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
