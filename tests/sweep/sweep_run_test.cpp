/*
 * Runs sweeps over the three-stage sample design and compares their rows with designs changed by
 * hand. A dimension pairs a parsed name with its values; SweepRun takes the base design and the
 * dimensions, and Next moves to the following combination, which design() and skipped() then
 * describe. The expected design goes through CalculateSeason, preceded by ComputeStage where a fan
 * count changed. A combination that breaks a rule still gives a row, with a reason in skipped()
 * and no result.
 */
#include "sweep/sweep_run.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/season_calculation.hpp"
#include "calc/stage_table.hpp"
#include "sweep/three_stage_design.hpp"

namespace barnvent {
namespace {

using testing::ThreeStages;

// Takes both parts as text, so a test can use the spelling of a name and its values. A refusal by
// either parser or by NumberDimension itself passes through to the caller.
SweepDimension Numbers(const char* name, const char* values) {
  return NumberDimension(ParseSweepName(name), SweepValues::Parse(values));
}

// The figures of two evaluated designs agree to the last bit.
void ExpectSameResults(const DesignData& got, const DesignData& want, const std::string& what) {
  // These comparisons allow no tolerance, so a sweep that reached a figure by a different order of
  // arithmetic could fail here even with a result that is right to many digits.
  EXPECT_EQ(static_cast<const SeasonResult&>(got).BalanceTemp, want.BalanceTemp) << what;
  EXPECT_EQ(got.RangeProbability, want.RangeProbability) << what;
  EXPECT_EQ(got.StagePower, want.StagePower) << what;
  EXPECT_EQ(got.AverageFlow, want.AverageFlow) << what;
  EXPECT_EQ(got.AverageVer, want.AverageVer) << what;
  EXPECT_EQ(got.OverallDuty, want.OverallDuty) << what;
  EXPECT_EQ(got.YearlyCost, want.YearlyCost) << what;
  EXPECT_EQ(got.AirDensity, want.AirDensity) << what;
  EXPECT_EQ(got.StageFlow, want.StageFlow) << what;
  EXPECT_EQ(got.StageVer, want.StageVer) << what;
  EXPECT_EQ(got.HasResult, want.HasResult) << what;
}

TEST(SweepRun, EachCombinationMatchesTheDesignMadeByHand) {
  // Two inputs: the last one changes fastest.
  std::vector<SweepDimension> dimensions;
  // Two values of ua times three set points give six rows: 150 with 13, 15 and 17, then 300 with
  // the same three.
  dimensions.push_back(Numbers("ua", "150,300"));
  dimensions.push_back(Numbers("set_point.2", "13:17:2"));
  SweepRun run(ThreeStages(), std::move(dimensions));
  EXPECT_EQ(run.Total(), 6U);
  const double uas[] = {150, 150, 150, 300, 300, 300};
  const double set_points[] = {13, 15, 17, 13, 15, 17};
  int row = 0;
  while (run.Next()) {
    // Stops before the six-entry tables are read past their end if the run gives too many rows;
    // the count after the loop catches too few.
    ASSERT_LT(row, 6);
    DesignData want = ThreeStages();
    want.UA = uas[row];
    want.SetPoint[2] = set_points[row];
    CalculateSeason(want);
    // Two designs without results could agree for the wrong reason, so the expected one must have
    // been evaluated.
    ASSERT_TRUE(want.HasResult);
    EXPECT_EQ(run.skipped(), "") << "row " << row;
    EXPECT_EQ(run.design().UA, uas[row]) << "row " << row;
    EXPECT_EQ(run.design().SetPoint[2], set_points[row]) << "row " << row;
    ExpectSameResults(run.design(), want, "row " + std::to_string(row));
    ++row;
  }
  EXPECT_EQ(row, 6);
}

TEST(SweepRun, FanCountsRecomputeTheirStage) {
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("stage.3.c", "1:4:1"));
  SweepRun run(ThreeStages(), std::move(dimensions));
  for (int count = 1; run.Next(); ++count) {
    DesignData want = ThreeStages();
    // The model comes first and the stage second: [3][3] is model c in stage 3.
    want.FanCount[3][3] = static_cast<std::int16_t>(count);
    // The stage's figures depend on its fan counts, so they are worked out again before the season
    // is calculated from them.
    ComputeStage(want, 3);
    CalculateSeason(want);
    ExpectSameResults(run.design(), want, "count " + std::to_string(count));
  }
}

TEST(SweepRun, CombinationsBreakingARuleAreSkippedAndTheSweepGoesOn) {
  struct Case {
    const char* name;
    const char* values;
    std::vector<std::string> skipped;
  } const kCases[] = {
      {"set_point.1",
       "10,16,20",
       {"", std::string(kSkipSetPointsNotRising), std::string(kSkipSetPointsNotRising)}},
      {"set_point.1", "-100,-99", {std::string(kSkipSetPointsNotRising), ""}},
      {"stage.2.c", "-1:1:1", {std::string(kSkipNegativeFanCount), "", ""}},
      {"stage.2.c", "40000,3", {std::string(kSkipTooManyFans), ""}},
      {"elevation", "-501,-500,0", {std::string(kSkipElevation), "", ""}},
      {"ua", "0,-1,1", {std::string(kSkipUa), std::string(kSkipUa), ""}},
      {"fp", "-0.5,0", {std::string(kSkipFp), ""}},
      {"electricity_cost", "0,0.1", {std::string(kSkipElectricityCost), ""}},
  };
  // The limits show at the edges. Set points must rise strictly: 16 equals set point 2 and -100
  // equals the entry below set point 1, so both are skipped, while -99 passes. An elevation of
  // -500 and an fp of 0 are allowed, but a ua or an electricity cost of 0 is not.
  for (const Case& c : kCases) {
    std::vector<SweepDimension> dimensions;
    dimensions.push_back(Numbers(c.name, c.values));
    SweepRun run(ThreeStages(), std::move(dimensions));
    // Collecting a reason for each row, empty when it was evaluated, lets one comparison check the
    // number of rows as well as their order.
    std::vector<std::string> skipped;
    while (run.Next()) {
      skipped.emplace_back(run.skipped());
      EXPECT_EQ(run.design().HasResult, run.skipped().empty()) << "case " << c.name << c.values;
    }
    EXPECT_EQ(skipped, c.skipped) << "case " << c.name << "=" << c.values;
  }
}

TEST(SweepRun, SkippedValueDoesNotLeakIntoTheNextCombination) {
  // After the negative count is skipped, the next row has exactly the
  // design with the next count, as if the skipped one never happened.
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("ua", "200,250"));
  dimensions.push_back(Numbers("stage.2.c", "-2,0"));
  SweepRun run(ThreeStages(), std::move(dimensions));
  std::vector<std::string> skipped;
  while (run.Next()) {
    skipped.emplace_back(run.skipped());
    if (run.skipped().empty()) {
      DesignData want = ThreeStages();
      want.UA = run.design().UA;
      // The base design has one fan of model c in stage 2, so the swept 0 differs both from it and
      // from the skipped -2; either one left behind would change the stage.
      want.FanCount[3][2] = 0;
      ComputeStage(want, 2);
      CalculateSeason(want);
      ExpectSameResults(run.design(), want, "ua " + std::to_string(want.UA));
    }
  }
  EXPECT_EQ(skipped, (std::vector<std::string>{std::string(kSkipNegativeFanCount), "",
                                               std::string(kSkipNegativeFanCount), ""}));
}

TEST(SweepRun, LocationsTakeACityColumnOrTheirOwnHours) {
  SweepDimension locations;
  locations.name = ParseSweepName("location");
  SweepLocation city{"city:2", 2, {}};
  SweepLocation own{"station:1", kOwnLocation, {}};
  // Twelve bins of 730 hours make 8760, a full year; the remaining bins stay at zero.
  for (int b = 1; b <= kBins; ++b) own.hours[b] = b <= 12 ? 730.0 : 0.0;
  locations.locations = {city, own};
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(std::move(locations));
  SweepRun run(ThreeStages(), std::move(dimensions));

  ASSERT_TRUE(run.Next());
  DesignData want = ThreeStages();
  want.CityIndex = 2;
  CalculateSeason(want);
  ExpectSameResults(run.design(), want, "city 2");

  ASSERT_TRUE(run.Next());
  // Starts again from the base design, so that nothing from the city case remains. The location's
  // own hours are expected in the kOwnLocation column of BinHours, with CityIndex pointing at it.
  want = ThreeStages();
  want.CityIndex = kOwnLocation;
  for (int b = 1; b <= kBins; ++b) want.BinHours[b][kOwnLocation] = b <= 12 ? 730.0 : 0.0;
  CalculateSeason(want);
  ExpectSameResults(run.design(), want, "own hours");
  EXPECT_FALSE(run.Next());
}

TEST(SweepRun, FractionalFanCountsAreRefused) {
  EXPECT_THROW(Numbers("stage.1.a", "0:2:0.5"), SweepUsageError);
  EXPECT_THROW(Numbers("stage.1.a", "1,2.5"), SweepUsageError);
  // A negative whole count is accepted when the dimension is built; it is the run that later skips
  // the row.
  EXPECT_NO_THROW(Numbers("stage.1.a", "-1:3:1"));
}

}  // namespace
}  // namespace barnvent
