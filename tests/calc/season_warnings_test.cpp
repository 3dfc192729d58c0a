/*
 * Tests the warnings for season figures that cannot be right: bin hours that do not add up to
 * 8760, stages whose air flow does not rise, and negative range probabilities. SoundDesign
 * supplies a design without warnings, a case spoils some of its fields, and SeasonWarnings must
 * return the expected list in order, with exact texts and figures. The hours check needs a chosen
 * location and the range check needs HasResult. The last test runs the real calculation first, to
 * show that the warnings fit what it produces.
 */
#include "calc/season_warnings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calc/season_calculation.hpp"
#include "data/design_data.hpp"

namespace barnvent {
namespace {

using Kind = SeasonWarningKind;

constexpr int kCity = 4;

// A sound three-stage result: location 4 with 876 hours in each of bins 1 to
// 10, stage air flows 1, 4 and 10 m3/s, balance temperatures in rising order
// and probabilities 0.5, 0.05, 0.03, 0.12 and 0.3.
DesignData SoundDesign() {
  // The results are written by hand, not calculated, so a case can change one field without others
  // following it.
  DesignData d;
  d.CityIndex = kCity;
  for (int b = 1; b <= kBins; ++b) {
    for (int c = 1; c <= kOwnLocation; ++c) d.BinHours[b][c] = 333.0;
    d.BinHours[b][kCity] = b <= 10 ? 876.0 : 0.0;
  }
  d.StageCount = 3;
  d.SetPointCount = 2;
  d.RangeCount = 5;
  d.StageFlow[2][1] = 1.0;
  d.StageFlow[2][2] = 4.0;
  d.StageFlow[2][3] = 10.0;
  d.BalanceTemp[1][1] = 10.0;
  d.BalanceTemp[1][2] = 12.5;
  d.BalanceTemp[2][2] = 14.0;
  d.BalanceTemp[2][3] = 20.0;
  const double p[] = {0.5, 0.05, 0.03, 0.12, 0.3};
  for (int r = 1; r <= 5; ++r) d.RangeProbability[r] = p[r - 1];
  // Without this flag the range probabilities would not be checked.
  d.HasResult = true;
  return d;
}

// What one warning must say: its kind, its figures and its text.
struct Expected {
  Kind kind;
  std::string text;
  // Fields that do not belong to the kind stay 0 and are not compared.
  double hours_total;
  int range;
  int low_set_point;
  int high_set_point;
  int stage;
};

// The values are given by position, so a change to the members of Expected has to be matched in
// all three helpers.
Expected Hours(const char* text, double total) {
  return {Kind::kBinHoursNotAYear, text, total, 0, 0, 0, 0};
}
Expected Stage(const char* text, int stage) {
  return {Kind::kStageFlowNotRising, text, 0.0, 0, 0, 0, stage};
}
// low and high stay 0 when no crossing set points explain the negative range.
Expected Range(const char* text, int range, int low = 0, int high = 0) {
  return {Kind::kNegativeRangeProbability, text, 0.0, range, low, high, 0};
}

// change is applied to a fresh sound design, and expected lists the warnings in the order they
// must come.
struct Case {
  const char* name;
  std::function<void(DesignData&)> change;
  std::vector<Expected> expected;
};

// A total that is off by 0.004 passes, while one off by 0.25 is reported. Range 2 i lies between
// the two temperatures of set point i, so a crossing there names one set point; range 2 i + 1 lies
// between set points i and i + 1 and names both. The last range has no upper bound that could
// cross, so its text points to the bin hours.
const Case kCases[] = {
    {"sound design", [](DesignData&) {}, {}},
    {"hours a hair off a year", [](DesignData& d) { d.BinHours[3][kCity] += 0.004; }, {}},
    {"1000 hours in every bin",
     [](DesignData& d) {
       for (int b = 1; b <= kBins; ++b) d.BinHours[b][kCity] = 1000.0;
     },
     {Hours("Bin hours add up to 15000, not 8760", 15000.0)}},
    {"typed hours with a decimal",
     [](DesignData& d) { d.BinHours[15][kCity] = 0.25; },
     {Hours("Bin hours add up to 8760.25, not 8760", 8760.25)}},
    {"bin 15 counts in the year",
     [](DesignData& d) { d.BinHours[15][kCity] = 40.0; },
     {Hours("Bin hours add up to 8800, not 8760", 8800.0)}},
    {"no hours at all",
     [](DesignData& d) {
       // A chosen location with a total of 0 is still reported, unlike the case below in which no
       // location is chosen.
       for (int b = 1; b <= kBins; ++b) d.BinHours[b][kCity] = 0.0;
     },
     {Hours("Bin hours add up to 0, not 8760", 0.0)}},
    {"an absurd total stays one short line",
     [](DesignData& d) { d.BinHours[2][kCity] = 1.5e300; },
     {Hours("Bin hours add up to 1.50e+300, not 8760", 1.5e300)}},
    {"no location chosen yet: nothing to add up",
     [](DesignData& d) {
       for (int b = 1; b <= kBins; ++b) d.BinHours[b][kCity] = 1000.0;
       d.CityIndex = 0;
     },
     {}},
    {"last stage equal to the one before",
     [](DesignData& d) { d.StageFlow[2][3] = 4.0; },
     {Stage("Stage 3 air flow is not above stage 2", 3)}},
    {"middle stage smaller",
     [](DesignData& d) { d.StageFlow[2][2] = 0.5; },
     {Stage("Stage 2 air flow is not above stage 1", 2)}},
    {"a stage beyond the last one does not count",
     [](DesignData& d) { d.StageFlow[2][4] = 0.0; },
     {}},
    {"stages of one set point out of order",
     [](DesignData& d) {
       d.BalanceTemp[1][2] = 9.0;
       d.RangeProbability[2] = -0.02;
     },
     {Range("Range 2 negative: set point 1 temps cross", 2, 1, 1)}},
    {"two set points out of order",
     [](DesignData& d) {
       d.BalanceTemp[1][2] = 15.0;
       d.RangeProbability[3] = -0.02;
     },
     {Range("Range 3 negative: set points 1 and 2 cross", 3, 1, 2)}},
    {"too many hours make the last range negative",
     [](DesignData& d) {
       d.BinHours[1][kCity] += 1000.0;
       d.RangeProbability[5] = -0.095325;
     },
     {Hours("Bin hours add up to 9760, not 8760", 9760.0),
      Range("Range 5 negative: check the bin hours", 5)}},
    {"a probability of exactly 0 is sound", [](DesignData& d) { d.RangeProbability[2] = 0.0; }, {}},
    {"without a result only the inputs are checked",
     [](DesignData& d) {
       // 1 is below the 4 of stage 2. Stage flows are inputs, so this is reported even without a
       // result, while the -0.5 is passed over.
       d.StageFlow[2][3] = 1.0;
       d.RangeProbability[3] = -0.5;
       d.HasResult = false;
     },
     {Stage("Stage 3 air flow is not above stage 2", 3)}},
    {"every kind at once, hours first, then stages, then ranges",
     [](DesignData& d) {
       // Emptying bin 1 leaves 9 x 876 = 7884 hours. The temperatures fall from 10 to 9 to 8 and
       // then rise to 20, so ranges 2 and 3 cross and range 4 does not.
       d.BinHours[1][kCity] = 0.0;
       d.StageFlow[2][2] = 1.0;
       d.BalanceTemp[1][2] = 9.0;
       d.RangeProbability[2] = -0.1;
       d.BalanceTemp[2][2] = 8.0;
       d.RangeProbability[3] = -0.1;
     },
     {Hours("Bin hours add up to 7884, not 8760", 7884.0),
      Stage("Stage 2 air flow is not above stage 1", 2),
      Range("Range 2 negative: set point 1 temps cross", 2, 1, 1),
      Range("Range 3 negative: set points 1 and 2 cross", 3, 1, 2)}},
};

TEST(SeasonWarnings, NameTheFiguresThatCannotBeTrue) {
  for (const Case& c : kCases) {
    DesignData d = SoundDesign();
    c.change(d);
    const std::vector<SeasonWarning> got = SeasonWarnings(d);
    // The test has to stop on a wrong count, because the loop indexes expected by the position in
    // got.
    ASSERT_EQ(got.size(), c.expected.size()) << "case " << c.name;
    for (std::size_t n = 0; n < got.size(); ++n) {
      const Expected& e = c.expected[n];
      const SeasonWarning& w = got[n];
      EXPECT_EQ(w.kind, e.kind) << "case " << c.name << ", warning " << n;
      EXPECT_EQ(w.text, e.text) << "case " << c.name << ", warning " << n;
      EXPECT_LE(static_cast<int>(w.text.size()), kSeasonWarningMaxWidth) << "case " << c.name;
      // Each kind carries its own figures, so only those are compared. Flows and probabilities
      // must equal the design's fields exactly, without rounding.
      switch (w.kind) {
        case Kind::kBinHoursNotAYear:
          EXPECT_DOUBLE_EQ(w.hours_total, e.hours_total) << "case " << c.name;
          break;
        case Kind::kStageFlowNotRising:
          EXPECT_EQ(w.stage, e.stage) << "case " << c.name;
          EXPECT_EQ(w.stage_flow, d.StageFlow[2][e.stage]) << "case " << c.name;
          EXPECT_EQ(w.previous_stage_flow, d.StageFlow[2][e.stage - 1]) << "case " << c.name;
          break;
        case Kind::kNegativeRangeProbability:
          EXPECT_EQ(w.range, e.range) << "case " << c.name;
          EXPECT_EQ(w.probability, d.RangeProbability[e.range]) << "case " << c.name;
          EXPECT_EQ(w.low_set_point, e.low_set_point) << "case " << c.name;
          EXPECT_EQ(w.high_set_point, e.high_set_point) << "case " << c.name;
          break;
      }
    }
  }
}

// The longest texts the figures allow still fit the free part of a
// six-stage results screen: the widest totals below a billion, and the
// highest range and set point numbers.
TEST(SeasonWarnings, TextsFitTheirLineAtTheirWidest) {
  DesignData d = SoundDesign();
  // Bins 2 to 10 hold 9 x 876 = 7884 hours, so this brings the total to -999999999.99. The minus
  // sign makes it one character longer than the same positive total.
  d.BinHours[1][kCity] = -999999999.99 - 7884.0;
  d.StageCount = 6;
  d.SetPointCount = 5;
  d.RangeCount = 11;
  // The flows fall from 6 to 1, so stages 2 to 6 each give a warning.
  for (int j = 1; j <= 6; ++j) d.StageFlow[2][j] = 7.0 - j;
  for (int i = 1; i <= 5; ++i) {
    d.BalanceTemp[i][i] = 10.0 * i;
    // The second temperature of a set point lies 20 below its first (10 and -10, then 20 and 0),
    // so the even ranges up to 10 cross.
    d.BalanceTemp[i][i + 1] = 10.0 * i - 20.0;
  }
  // Setting the probabilities by hand gives a warning for each of the 11 ranges, also for those
  // whose bounds do not cross.
  for (int r = 1; r <= 11; ++r) d.RangeProbability[r] = -0.01;
  const std::vector<SeasonWarning> got = SeasonWarnings(d);
  ASSERT_EQ(got.size(), 1u + 5u + 11u);
  EXPECT_EQ(got[0].text, "Bin hours add up to -999999999.99, not 8760");
  for (const SeasonWarning& w : got) {
    EXPECT_LE(static_cast<int>(w.text.size()), kSeasonWarningMaxWidth) << w.text;
  }
}

// The issue's own example through the real calculation: 1000 hours in every
// bin push the last range below 0.
TEST(SeasonWarnings, FollowTheCalculationOfAnOverfullYear) {
  DesignData d;
  d.Elevation = 100.0;
  d.UA = 200.0;
  d.FP = 20.0;
  d.ElectricityCost = 0.08;
  d.HeatCoefA = 5000.0;
  d.HeatCoefB = -50.0;
  d.HeatCoefC = -1.0;
  d.StageCount = 2;
  d.SetPoint[0] = -100.0;
  d.SetPoint[1] = 18.0;
  d.StageFlow[2][1] = 2.0;
  d.StageFlow[2][2] = 6.0;
  d.StageVer[1] = 10.0;
  d.StageVer[2] = 12.0;
  d.CityIndex = kOwnLocation;
  for (int b = 1; b <= kBins; ++b) {
    d.BinHours[b][kOwnLocation] = 1000.0;
    // The bounds run from -30 to 40 C; bin 10 ends at 15 C and bin 11 at 20 C.
    d.BinUpperBound[b] = 5.0 * b - 35.0;
  }
  // Has to run before SeasonWarnings, which reads HasResult and the probabilities it leaves.
  CalculateSeason(d);
  ASSERT_TRUE(d.HasResult);
  // Both balance temperatures lie in bin 11 (15 to 20 C), where more than
  // 10000 of the 15000 hours lie below: the fraction there exceeds 1.
  ASSERT_LT(d.RangeProbability[3], 0.0);
  const std::vector<SeasonWarning> got = SeasonWarnings(d);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].text, "Bin hours add up to 15000, not 8760");
  // Two stages have three ranges, so range 3 is the last: 1 minus a fraction above 10000 / 8760 =
  // 1.14, hence below -0.14. The hours are to blame, not the set point.
  EXPECT_EQ(got[1].text, "Range 3 negative: check the bin hours");
}

}  // namespace
}  // namespace barnvent
