/*
 * Tests the whole season calculation, from elevation, set points, fans and bin hours to the yearly
 * figures. The fixture builds a sound design with easy numbers; the tests change inputs where
 * needed, call CalculateSeason and read the results from the same object. A change to the fans
 * needs ComputeStage before CalculateSeason, which works from the stage flows and VERs. A run must
 * leave nothing of the one before, and a refused design ends with HasResult false and its figures
 * empty or 0.
 */
#include "calc/season_calculation.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calc/air_properties.hpp"
#include "calc/stage_table.hpp"
#include "data/design_data.hpp"
#include "finite_check.hpp"

namespace barnvent {
namespace {

using testing::AllResultsFinite;

constexpr int kCity = 2;

// A three-stage barn without heat production, so that every balance
// temperature equals its set point: set points 10 and 14 C. Location 2 has
// 876 hours in each of bins 1 to 10, with bounds B_k = 5 k - 15.
// Stages from the catalogue: 1 fan of a (1 m3/s, VER 10), 2 fans of b
// (2 m3/s, VER 12), 2 fans of c (5 m3/s, VER 15): 1, 4 and 10 m3/s.
class SeasonCalculationTest : public ::testing::Test {
 protected:
  SeasonCalculationTest() {
    d_.Elevation = 250.0;
    d_.UA = 300.0;
    d_.FP = 40.0;
    d_.ElectricityCost = 0.08;
    const double flow[] = {1.0, 2.0, 5.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0, 3.0};
    const double ver[] = {10.0, 12.0, 15.0, 11.0, 11.0, 11.0, 11.0, 11.0, 11.0, 11.0};
    for (int k = 1; k <= kModels; ++k) {
      // The three pressure rows get the same figures, so the results do not depend on which row a
      // step reads.
      for (int p = 1; p <= 3; ++p) {
        d_.FanFlow[p][k] = flow[k - 1];
        d_.FanVer[p][k] = ver[k - 1];
      }
    }
    // Clearing has to come before the counts are set, or it would wipe them.
    ClearFanCounts(d_);
    ClearStageFlows(d_);
    // The first index is the model, the second the stage. A stage counts its own fans alone: stage
    // 2 has 2 x 2 = 4 m3/s, without the fan of stage 1.
    d_.FanCount[1][1] = 1;
    d_.FanCount[2][2] = 2;
    d_.FanCount[3][3] = 2;
    // Needs both the catalogue rows and the counts above.
    for (int s = 1; s <= 3; ++s) ComputeStage(d_, s);
    d_.StageCount = 3;
    d_.SetPoint[0] = -100.0;
    d_.SetPoint[1] = 10.0;
    d_.SetPoint[2] = 14.0;
    d_.CityIndex = kCity;
    for (int b = 1; b <= kBins; ++b) {
      d_.BinUpperBound[b] = 5.0 * b - 15.0;
      for (int c = 1; c <= kOwnLocation; ++c) d_.BinHours[b][c] = 500.0;
      // Follows the fill with 500, which also covers the chosen column.
      d_.BinHours[b][kCity] = b <= 10 ? 876.0 : 0.0;
    }
  }
  DesignData d_;
};

TEST_F(SeasonCalculationTest, RunsTheFiveStepsIntoTheSummaryFigures) {
  CalculateSeason(d_);
  ASSERT_TRUE(d_.HasResult);
  // 101.325 exp(-0.0298575) - 0.00169975 - 0.00436 = 98.338347 kPa.
  EXPECT_NEAR(d_.AtmPressure, 98.338347, 5e-7);
  // Both temperatures of a set point are equal here, so ranges 2 and 4 have no width and a
  // probability of 0.
  EXPECT_DOUBLE_EQ(d_.BalanceTemp[1][1], 10.0);
  EXPECT_DOUBLE_EQ(d_.BalanceTemp[1][2], 10.0);
  EXPECT_DOUBLE_EQ(d_.BalanceTemp[2][2], 14.0);
  EXPECT_DOUBLE_EQ(d_.BalanceTemp[2][3], 14.0);
  EXPECT_EQ(d_.SetPointCount, 2);
  EXPECT_EQ(d_.RangeCount, 5);
  // Fractions 0.5 at 10 C and 0.58 at 14 C.
  const double probability[] = {0.5, 0.0, 0.08, 0.0, 0.42};
  for (int r = 1; r <= 5; ++r) {
    // At 14 C, bin 6 (10 to 15 C) counts for 0.8 of its tenth of the year, giving 0.58. The ranges
    // are then 0.5, 0, 0.58 - 0.5, 0 and 1 - 0.58.
    EXPECT_NEAR(d_.RangeProbability[r], probability[r - 1], 1e-9) << "r " << r;
  }
  // Flow 0.5 x 1 + 0.08 x 4 + 0.42 x 10 = 5.02; power 0.5 x 0.1 + 0.08 x
  // 0.3333333 + 0.42 x 0.6666667 = 0.3566667; VER 5.02 / 0.3566667 =
  // 14.07477; cost 8760 x 0.3566667 x 0.08 = 249.952; duty 5.02 / 10.
  ASSERT_TRUE(d_.AverageFlow && d_.AveragePower && d_.AverageVer && d_.YearlyCost &&
              d_.OverallDuty);
  EXPECT_NEAR(*d_.AverageFlow, 5.02, 1e-8);
  EXPECT_NEAR(*d_.AveragePower, 0.3566667, 5e-8);
  EXPECT_NEAR(*d_.AverageVer, 14.07477, 5e-6);
  EXPECT_NEAR(*d_.YearlyCost, 249.952, 5e-4);
  EXPECT_NEAR(*d_.OverallDuty, 0.502, 1e-9);
  EXPECT_TRUE(AllResultsFinite(d_));
}

TEST_F(SeasonCalculationTest, SecondRunOverwritesEverythingAndAccumulatesNothing) {
  CalculateSeason(d_);
  // This has to be a copy. A reference, as used for second, would see the new values and compare
  // the result with itself.
  const SeasonResult first = d_;
  CalculateSeason(d_);
  const SeasonResult& second = d_;
  // Exact comparison fits here: the same inputs pass through the same operations, so a difference
  // would point to something left by the first run.
  EXPECT_TRUE(second.BalanceTemp == first.BalanceTemp);
  EXPECT_TRUE(second.FractionBelow == first.FractionBelow);
  EXPECT_TRUE(second.RangeProbability == first.RangeProbability);
  EXPECT_TRUE(second.StagePower == first.StagePower);
  // HoursBelow is a sum over bins and would double if it were not restarted.
  EXPECT_EQ(second.HoursBelow, first.HoursBelow);
  EXPECT_EQ(second.AverageFlow, first.AverageFlow);
  EXPECT_EQ(second.AveragePower, first.AveragePower);
  EXPECT_EQ(second.AverageVer, first.AverageVer);
  EXPECT_EQ(second.OverallDuty, first.OverallDuty);
  EXPECT_EQ(second.YearlyCost, first.YearlyCost);
}

TEST_F(SeasonCalculationTest, FewerStagesLeaveNothingOfTheLargerDesign) {
  for (int s = 4; s <= 6; ++s) {
    // One fan of model 4 gives each added stage 3 m3/s and a power of 3 / 11, enough for entry 6
    // to hold a value.
    d_.FanCount[4][s] = 1;
    ComputeStage(d_, s);
  }
  d_.StageCount = 6;
  d_.SetPoint[3] = 18.0;
  d_.SetPoint[4] = 22.0;
  d_.SetPoint[5] = 26.0;
  CalculateSeason(d_);
  ASSERT_TRUE(d_.HasResult);
  // Proves that there is something to clear; otherwise the checks below could pass on entries that
  // were never filled.
  ASSERT_TRUE(d_.StagePower[6].has_value());

  // The fans and set points of the higher stages stay in the inputs, so the stage count alone has
  // to keep them out.
  d_.StageCount = 2;
  CalculateSeason(d_);
  ASSERT_TRUE(d_.HasResult);
  EXPECT_EQ(d_.RangeCount, 3);
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) {
      // (1,1) and (1,2) belong to the single set point that two stages have.
      if (i == 1 && j <= 2) continue;
      EXPECT_EQ(d_.BalanceTemp[i][j], 0.0) << i << "," << j;
      EXPECT_EQ(d_.FractionBelow[i][j], 0.0) << i << "," << j;
    }
  }
  for (int r = 4; r <= 15; ++r) EXPECT_EQ(d_.RangeProbability[r], 0.0) << "r " << r;
  for (int j = 3; j <= 6; ++j) EXPECT_FALSE(d_.StagePower[j].has_value()) << "stage " << j;
  // Two stages, 1 and 4 m3/s, set point 10: fractions 0.5 and 0.5, so the
  // year splits 0.5 / 0 / 0.5: flow 2.5, duty 2.5 / 4.
  ASSERT_TRUE(d_.AverageFlow && d_.OverallDuty);
  EXPECT_NEAR(*d_.AverageFlow, 2.5, 1e-9);
  EXPECT_NEAR(*d_.OverallDuty, 0.625, 1e-9);
}

// Checks the state a refused design must end in. Counts and tables are 0 and figures are empty, so
// code that overlooks HasResult finds no old number, and a loop from 1 to RangeCount makes no
// pass.
void ExpectNoResult(const DesignData& d, const char* name) {
  EXPECT_FALSE(d.HasResult) << "case " << name;
  EXPECT_EQ(d.SetPointCount, 0) << "case " << name;
  EXPECT_EQ(d.RangeCount, 0) << "case " << name;
  for (int r = 1; r <= 15; ++r) EXPECT_EQ(d.RangeProbability[r], 0.0) << "case " << name;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) EXPECT_EQ(d.BalanceTemp[i][j], 0.0) << "case " << name;
  }
  for (int j = 1; j <= 6; ++j) EXPECT_FALSE(d.StagePower[j].has_value()) << "case " << name;
  EXPECT_FALSE(d.AverageFlow.has_value()) << "case " << name;
  EXPECT_FALSE(d.AveragePower.has_value()) << "case " << name;
  EXPECT_FALSE(d.AverageVer.has_value()) << "case " << name;
  EXPECT_FALSE(d.OverallDuty.has_value()) << "case " << name;
  EXPECT_FALSE(d.YearlyCost.has_value()) << "case " << name;
  EXPECT_TRUE(AllResultsFinite(d)) << "case " << name;
}

// city defaults to the fixture's location, so a case names it only to change it.
struct RefusedCase {
  const char* name;
  int stages;
  double elevation;
  int city = kCity;
};

// The closest double above the limit, so even the smallest excess must be refused. It has to be
// defined before kRefusedCases, which copies its value during initialisation.
const double kJustAboveLimit =
    std::nextafter(MaxElevation(), std::numeric_limits<double>::infinity());

const RefusedCase kRefusedCases[] = {
    {"no stage chosen", 0, 250.0},
    {"one stage", 1, 250.0},
    {"seven stages", 7, 250.0},
    {"negative stage count", -3, 250.0},
    {"elevation just above the limit", 3, kJustAboveLimit},
    {"elevation of 16 km", 3, 16000.0},
    {"elevation of 50 km", 3, 50000.0},
    {"no location chosen", 3, 250.0, 0},
};

TEST_F(SeasonCalculationTest, DesignsWithoutAResultLeaveTheNoResultState) {
  for (const RefusedCase& c : kRefusedCases) {
    // Each case works on its own copy, so its bad inputs do not reach the next one.
    DesignData d = d_;
    CalculateSeason(d);  // a good result first: the refusal must clear it
    ASSERT_TRUE(d.HasResult) << "case " << c.name;
    d.StageCount = static_cast<std::int16_t>(c.stages);
    d.Elevation = c.elevation;
    d.CityIndex = static_cast<std::int16_t>(c.city);
    CalculateSeason(d);
    ExpectNoResult(d, c.name);
  }
}

TEST_F(SeasonCalculationTest, ElevationAtTheLimitStillHasAResult) {
  // The limit itself is allowed. Together with the refused case just above it, this fixes the
  // comparison exactly.
  d_.Elevation = MaxElevation();
  CalculateSeason(d_);
  EXPECT_TRUE(d_.HasResult);
  EXPECT_GT(d_.AtmPressure, 0.0);
  EXPECT_TRUE(AllResultsFinite(d_));
}

TEST_F(SeasonCalculationTest, OverflowingBalanceTemperatureGivesNoResult) {
  // q(t) = -t^2 with a set point of 1e200 overflows to infinity.
  d_.HeatCoefC = -1.0;
  // 1e200 squared is 1e400, beyond the largest double of about 1.8e308. Set point 1 is still an
  // ordinary 10 C, yet its balance temperatures must read 0 too: there is no partial result.
  d_.SetPoint[2] = 1e200;
  CalculateSeason(d_);
  ExpectNoResult(d_, "set point of 1e200");
}

TEST_F(SeasonCalculationTest, StageWithoutFansBelowTheLastGivesFiguresWithoutNan) {
  // Stage 2 never had fans: StageVer 0, air flow 0, power 0.
  ClearFanCounts(d_);
  ClearStageFlows(d_);
  // The constructor left 12 in StageVer[2]; a stage that never had fans has 0 there.
  d_.StageVer.Fill(0.0);
  d_.FanCount[1][1] = 1;
  d_.FanCount[3][3] = 2;
  for (int s = 1; s <= 3; ++s) ComputeStage(d_, s);
  ASSERT_EQ(d_.StageVer[2], 0.0);
  CalculateSeason(d_);
  ASSERT_TRUE(d_.HasResult);
  // Flow 0 with VER 0 counts as a power of 0, not as 0 / 0, so the averages keep their values.
  ASSERT_TRUE(d_.StagePower[2].has_value());
  EXPECT_EQ(*d_.StagePower[2], 0.0);
  // Flow 0.5 x 1 + 0.08 x 0 + 0.42 x 10 = 4.7; power 0.05 + 0.28 = 0.33.
  ASSERT_TRUE(d_.AverageFlow && d_.AveragePower && d_.AverageVer);
  EXPECT_NEAR(*d_.AverageFlow, 4.7, 1e-8);
  EXPECT_NEAR(*d_.AveragePower, 0.33, 1e-8);
  EXPECT_TRUE(AllResultsFinite(d_));
}

TEST_F(SeasonCalculationTest, LastStageWithoutFansHasNoDutyFactor) {
  d_.FanCount[3][3] = 0;
  // Without this call stage 3 would keep its 10 m3/s although its fan count is 0.
  ComputeStage(d_, 3);
  CalculateSeason(d_);
  ASSERT_TRUE(d_.HasResult);
  // Average flow is 0.5 x 1 + 0.08 x 4 = 0.82, but there is no last-stage flow to divide it by.
  EXPECT_FALSE(d_.OverallDuty.has_value());
  EXPECT_TRUE(d_.AverageFlow.has_value());
  EXPECT_TRUE(AllResultsFinite(d_));
}

TEST_F(SeasonCalculationTest, NoPowerAllYearHasNoAverageVer) {
  // Every hour of the year lies in bin 1, colder than the first balance
  // temperature, where only stage 1 runs; stage 1 has no fans.
  for (int b = 1; b <= kBins; ++b) d_.BinHours[b][kCity] = b == 1 ? 8760.0 : 0.0;
  d_.FanCount[1][1] = 0;
  ComputeStage(d_, 1);
  CalculateSeason(d_);
  ASSERT_TRUE(d_.HasResult);
  EXPECT_NEAR(d_.RangeProbability[1], 1.0, 1e-12);
  ASSERT_TRUE(d_.AveragePower.has_value());
  EXPECT_EQ(*d_.AveragePower, 0.0);
  // The average power of 0 is a valid value and gives a cost of 0, but VER would be 0 / 0.
  EXPECT_FALSE(d_.AverageVer.has_value());
  ASSERT_TRUE(d_.YearlyCost.has_value());
  EXPECT_EQ(*d_.YearlyCost, 0.0);
  EXPECT_TRUE(AllResultsFinite(d_));
}

TEST_F(SeasonCalculationTest, StageVerOfZeroWithAirFlowLeavesPowerFiguresEmpty) {
  // Changing row 2 alone is enough to leave the stage without a VER, although rows 1 and 3 still
  // hold 12.
  d_.FanVer[2][2] = 0.0;  // model b, in stage 2, from a hand-edited file
  ComputeStage(d_, 2);
  CalculateSeason(d_);
  ASSERT_TRUE(d_.HasResult);
  EXPECT_FALSE(d_.StagePower[2].has_value());
  EXPECT_FALSE(d_.AveragePower.has_value());
  EXPECT_FALSE(d_.AverageVer.has_value());
  EXPECT_FALSE(d_.YearlyCost.has_value());
  ASSERT_TRUE(d_.AverageFlow && d_.OverallDuty);
  // The 4 m3/s of stage 2 do not depend on its VER, so the average flow is that of the full
  // design.
  EXPECT_NEAR(*d_.AverageFlow, 5.02, 1e-8);
  EXPECT_TRUE(AllResultsFinite(d_));
}

}  // namespace
}  // namespace barnvent
