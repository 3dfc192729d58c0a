/*
 * Tests the yearly figures of a staged fan design: average flow, power, VER, cost and duty. Build
 * turns a Design into inputs, and RunSteps calls three functions that share one DesignData. In an
 * odd range one stage runs; in an even range two neighbouring stages count half each. The order of
 * the calls matters because the figures build on one another: VER is average flow over average
 * power, cost is 8760 x average power x price, and duty is average flow over the last stage's
 * flow. A figure that cannot be computed is an empty optional.
 */
#include "calc/season_averages.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <vector>

#include "calc/stage_table.hpp"
#include "data/design_data.hpp"
#include "finite_check.hpp"

namespace barnvent {
namespace {

using testing::AllResultsFinite;

// The length of flow sets the stage count and that of probability the range count. For N flows
// there must be at least N VERs, because Build reads ver by the length of flow.
struct Design {
  const char* name;
  std::vector<double> flow;         // StageFlow[2][1..N]
  std::vector<double> ver;          // StageVer[1..N]
  std::vector<double> probability;  // RangeProbability[1..2N-1]
  double price;
};

DesignData Build(const Design& c) {
  DesignData d;
  d.StageCount = static_cast<std::int16_t>(c.flow.size());
  d.SetPointCount = static_cast<std::int16_t>(d.StageCount - 1);
  d.RangeCount = static_cast<std::int16_t>(c.probability.size());
  for (int j = 1; j <= d.StageCount; ++j) {
    // The averages read row 2 of StageFlow. The vectors count from 0 and the tables from 1.
    d.StageFlow[2][j] = c.flow[j - 1];
    d.StageVer[j] = c.ver[j - 1];
  }
  for (int r = 1; r <= d.RangeCount; ++r) d.RangeProbability[r] = c.probability[r - 1];
  d.ElectricityCost = c.price;
  return d;
}

void RunSteps(DesignData& d) {
  ComputeAverageFlow(d);
  ComputePowerAndVer(d);
  ComputeCostAndDuty(d);
}

// Stage powers are flow / VER: 1 / 10 = 0.1, 4 / 12 = 0.333 and 10 / 15 = 0.667.
const Design kThreeStages = {
    "three stages", {1.0, 4.0, 10.0}, {10.0, 12.0, 15.0}, {0.5, 0.05, 0.03, 0.12, 0.3}, 0.08};
const Design kTwoStages = {"two stages", {2.0, 6.0}, {10.0, 12.0}, {0.55, 0.05, 0.4}, 0.1};

struct AverageCase {
  Design design;
  std::vector<double> power;
  double flow, average_power, ver, cost, duty;
};

const AverageCase kAverageCases[] = {
    // Flow: 0.5 + 0.12 + 3 + (5 x 0.05) / 2 + (14 x 0.12) / 2 = 4.585.
    // Power: 0.05 + 0.01 + 0.2 + 0.0108333 + 0.06 = 0.3308333.
    {kThreeStages, {0.1, 0.3333333, 0.6666667}, 4.585, 0.3308333, 13.85894, 231.848, 0.4585},
    // Flow: 1.1 + 2.4 + (8 x 0.05) / 2 = 3.7; power 0.11 + 0.2 + 0.0175.
    {kTwoStages, {0.2, 0.5}, 3.7, 0.3275, 11.29771, 286.89, 0.616667},
};

TEST(SeasonAverages, WeightTheStagesByTheRangeProbabilities) {
  for (const AverageCase& c : kAverageCases) {
    const char* name = c.design.name;
    DesignData d = Build(c.design);
    RunSteps(d);
    for (std::size_t j = 1; j <= c.power.size(); ++j) {
      // Dereferencing an empty optional is undefined behaviour, so the test has to stop here if
      // there is no value.
      ASSERT_TRUE(d.StagePower[static_cast<int>(j)].has_value()) << "case " << name;
      // The tolerance is half a unit in the last decimal of the expected value, as for the other
      // rounded figures below.
      EXPECT_NEAR(*d.StagePower[static_cast<int>(j)], c.power[j - 1], 5e-8) << "case " << name;
    }
    ASSERT_TRUE(d.AverageFlow && d.AveragePower && d.AverageVer && d.YearlyCost && d.OverallDuty)
        << "case " << name;
    EXPECT_NEAR(*d.AverageFlow, c.flow, 1e-12) << "case " << name;
    EXPECT_NEAR(*d.AveragePower, c.average_power, 5e-8) << "case " << name;
    EXPECT_NEAR(*d.AverageVer, c.ver, 5e-6) << "case " << name;
    EXPECT_NEAR(*d.YearlyCost, c.cost, 5e-4) << "case " << name;
    EXPECT_NEAR(*d.OverallDuty, c.duty, 5e-7) << "case " << name;
  }
}

TEST(SeasonAverage, SumsOnlyTheRangesInUse) {
  // Stage values beyond the last stage, left from an earlier design, must not
  // reach the sum, not even as NaN or infinity.
  DesignData d = Build(kThreeStages);
  Table<double, 1, 6> x;
  x[1] = 1.0;
  x[2] = 4.0;
  x[3] = 10.0;
  // A weight of 0 would not hide these, since 0 x NaN and 0 x infinity are both NaN: the sum has
  // to stop at the stages in use.
  x[4] = std::numeric_limits<double>::quiet_NaN();
  x[5] = std::numeric_limits<double>::infinity();
  x[6] = 1e300;
  EXPECT_NEAR(SeasonAverage(d, x), 4.585, 1e-12);
}

struct LimitCase {
  const char* name;
  std::vector<double> probability;
  double flow;  // expected AverageFlow
  double ver;   // expected AverageVer
  double duty;  // expected OverallDuty
};

// With a single probability of 1, the averages are those of one range. In range 4, stages 2 and 3
// count half each: flow (4 + 10) / 2 = 7 and power (0.333 + 0.667) / 2 = 0.5, so VER is 14 and not
// the mean 13.5.
const LimitCase kLimitCases[] = {
    {"always in the last range", {0.0, 0.0, 0.0, 0.0, 1.0}, 10.0, 15.0, 1.0},
    {"always in the first range", {1.0, 0.0, 0.0, 0.0, 0.0}, 1.0, 10.0, 0.1},
    {"always switching 2 and 3", {0.0, 0.0, 0.0, 1.0, 0.0}, 7.0, 7.0 / 0.5, 0.7},
};

TEST(SeasonAverages, OneRangeAllYearGivesItsStages) {
  for (const LimitCase& c : kLimitCases) {
    Design design = kThreeStages;
    design.probability = c.probability;
    DesignData d = Build(design);
    RunSteps(d);
    ASSERT_TRUE(d.AverageFlow && d.AverageVer && d.OverallDuty) << "case " << c.name;
    EXPECT_DOUBLE_EQ(*d.AverageFlow, c.flow) << "case " << c.name;
    EXPECT_DOUBLE_EQ(*d.AverageVer, c.ver) << "case " << c.name;
    EXPECT_DOUBLE_EQ(*d.OverallDuty, c.duty) << "case " << c.name;
  }
}

TEST(SeasonAverages, EqualVersGiveThatVer) {
  // When the power of each stage is flow / 12.5, the weights cancel in average flow over average
  // power. The result is therefore 12.5 for uneven, equal and partly negative weights alike.
  const std::vector<double> probabilities[] = {
      {0.5, 0.05, 0.03, 0.12, 0.3}, {0.2, 0.2, 0.2, 0.2, 0.2}, {0.5, 0.1, -0.02, 0.12, 0.3}};
  for (const auto& p : probabilities) {
    DesignData d = Build({"equal", {1.0, 4.0, 10.0}, {12.5, 12.5, 12.5}, p, 0.1});
    RunSteps(d);
    ASSERT_TRUE(d.AverageVer.has_value());
    EXPECT_NEAR(*d.AverageVer, 12.5, 1e-12) << "p1 " << p[0];
  }
}

TEST(SeasonAverages, NegativeProbabilityEntersUnchanged) {
  // 0.5 + 0.1 x 2.5 - 0.02 x 4 + 0.12 x 7 + 0.3 x 10 = 4.51.
  DesignData d =
      Build({"negative", {1.0, 4.0, 10.0}, {10.0, 12.0, 15.0}, {0.5, 0.1, -0.02, 0.12, 0.3}, 0.08});
  RunSteps(d);
  ASSERT_TRUE(d.AverageFlow.has_value());
  // Raising the negative probability to 0 would give 4.59 instead.
  EXPECT_NEAR(*d.AverageFlow, 4.51, 1e-12);
}

TEST(SeasonAverages, RerunRewritesEveryFigure) {
  DesignData d = Build(kThreeStages);
  RunSteps(d);
  // A run that added to the earlier sum would double the flow to 9.17.
  RunSteps(d);
  ASSERT_TRUE(d.AverageFlow.has_value());
  EXPECT_NEAR(*d.AverageFlow, 4.585, 1e-12);
  d.StageFlow[2][3] = 0.0;  // the last stage loses its fans
  RunSteps(d);
  // OverallDuty held 0.4585 after the earlier runs, so it has to be emptied, not just left alone,
  // when the divisor becomes 0.
  EXPECT_FALSE(d.OverallDuty.has_value());
  // 0.5 + 0.12 + 0.125 + (4 x 0.12) / 2 = 0.985.
  ASSERT_TRUE(d.AverageFlow.has_value());
  EXPECT_NEAR(*d.AverageFlow, 0.985, 1e-12);
}

// An empty entry in power means that the stage must have no power value, which is not the same as
// a power of 0.
struct UndefinedCase {
  const char* name;
  Design design;
  std::vector<std::optional<double>> power;
  bool flow, average_power, ver, cost, duty;  // which figures have a value
};

// An average power of 0 is still a value: the cost is then 0, and VER, being 0 / 0, is empty. A
// missing stage power spreads to average power, VER and cost, while average flow and duty do not
// use power and keep their values. In the last case 1e300 / 1e-300 would be 1e600, beyond a
// double, but the flow of 1e300 itself stays finite.
const UndefinedCase kUndefinedCases[] = {
    // Stage 2 never had fans: VER 0, flow 0, so power 0 and no division.
    {"stage without fans below the last",
     {"", {1.0, 0.0, 10.0}, {10.0, 0.0, 15.0}, {0.5, 0.05, 0.03, 0.12, 0.3}, 0.08},
     {0.1, 0.0, 10.0 / 15.0},
     true,
     true,
     true,
     true,
     true},
    // Only stage 1 runs and it has no fans: no average power to divide by.
    {"no power all year",
     {"", {0.0, 4.0, 10.0}, {0.0, 12.0, 15.0}, {1.0, 0.0, 0.0, 0.0, 0.0}, 0.08},
     {0.0, 4.0 / 12.0, 10.0 / 15.0},
     true,
     true,
     false,
     true,
     true},
    // The last stage has no air flow: no duty factor.
    {"last stage without fans",
     {"", {1.0, 4.0, 0.0}, {10.0, 12.0, 0.0}, {0.5, 0.05, 0.03, 0.12, 0.3}, 0.08},
     {0.1, 4.0 / 12.0, 0.0},
     true,
     true,
     true,
     true,
     false},
    // A stage draws air but has no VER (a catalogue VER of 0 or less): its
    // power, and with it the average power, VER and cost, have no value.
    {"air flow without a VER",
     {"", {1.0, 4.0, 10.0}, {10.0, 0.0, 15.0}, {0.5, 0.05, 0.03, 0.12, 0.3}, 0.08},
     {0.1, std::nullopt, 10.0 / 15.0},
     true,
     false,
     false,
     false,
     true},
    {"air flow with a negative VER",
     {"", {1.0, 4.0, 10.0}, {10.0, 12.0, -3.0}, {0.5, 0.05, 0.03, 0.12, 0.3}, 0.08},
     {0.1, 4.0 / 12.0, std::nullopt},
     true,
     false,
     false,
     false,
     true},
    // A VER so small that the power overflows.
    {"power too large for a double",
     {"", {1e300, 4.0, 10.0}, {1e-300, 12.0, 15.0}, {0.5, 0.05, 0.03, 0.12, 0.3}, 0.08},
     {std::nullopt, 4.0 / 12.0, 10.0 / 15.0},
     true,
     false,
     false,
     false,
     true},
};

TEST(SeasonAverages, UndefinedFiguresAreEmptyNeverNanOrInfinite) {
  for (const UndefinedCase& c : kUndefinedCases) {
    DesignData d = Build(c.design);
    d.AverageVer = 1.0;  // stale figures must not survive
    d.OverallDuty = 1.0;
    d.YearlyCost = 1.0;
    RunSteps(d);
    for (std::size_t j = 1; j <= c.power.size(); ++j) {
      const std::optional<double>& got = d.StagePower[static_cast<int>(j)];
      const std::optional<double>& want = c.power[j - 1];
      // Presence is compared first, because reading *got below is valid only if got holds a value
      // whenever want does.
      ASSERT_EQ(got.has_value(), want.has_value()) << "case " << c.name << " stage " << j;
      if (want) {
        EXPECT_NEAR(*got, *want, 1e-12) << "case " << c.name << " stage " << j;
      }
    }
    EXPECT_EQ(d.AverageFlow.has_value(), c.flow) << "case " << c.name;
    EXPECT_EQ(d.AveragePower.has_value(), c.average_power) << "case " << c.name;
    EXPECT_EQ(d.AverageVer.has_value(), c.ver) << "case " << c.name;
    EXPECT_EQ(d.YearlyCost.has_value(), c.cost) << "case " << c.name;
    EXPECT_EQ(d.OverallDuty.has_value(), c.duty) << "case " << c.name;
    // An optional that holds NaN or infinity still has a value, so the presence checks above are
    // not enough.
    EXPECT_TRUE(AllResultsFinite(d)) << "case " << c.name;
  }
}

TEST(SeasonAverages, StageWithAVerZeroModelHasNoPower) {
  // Through the stage table: model a has a VER of 0 at 12.5 Pa in a
  // hand-edited fan file, and stage 2 holds one fan of it.
  DesignData d = Build(kThreeStages);
  // The first index is the pressure row, row 2 being 12.5 Pa, and the second the model. Stage 2
  // draws 1 x 2 + 2 x 1 = 4 m3/s, the same as before, so the average flow must stay at 4.585.
  d.FanFlow[2][1] = 2.0;
  d.FanVer[2][1] = 0.0;
  d.FanFlow[2][2] = 1.0;
  d.FanVer[2][2] = 10.0;
  // ComputeStage has to replace this 12 by 0 for the case to arise.
  d.StageVer[2] = 12.0;
  d.FanCount[1][2] = 1;
  d.FanCount[2][2] = 2;
  ComputeStage(d, 2);
  // These two lines confirm the setup: air flow together with a VER of 0 is what leaves the stage
  // power undefined.
  ASSERT_EQ(d.StageFlow[2][2], 4.0);
  ASSERT_EQ(d.StageVer[2], 0.0);
  RunSteps(d);
  EXPECT_FALSE(d.StagePower[2].has_value());
  EXPECT_FALSE(d.AveragePower.has_value());
  EXPECT_FALSE(d.AverageVer.has_value());
  EXPECT_FALSE(d.YearlyCost.has_value());
  ASSERT_TRUE(d.AverageFlow.has_value());
  EXPECT_NEAR(*d.AverageFlow, 4.585, 1e-12);
  EXPECT_TRUE(AllResultsFinite(d));
}

TEST(SeasonAverages, StagePowerAboveTheLastStageIsNotTouched) {
  DesignData d = Build(kTwoStages);
  // The steps leave entries above StageCount alone, so a caller that reduces the stages has to
  // clear them itself. The empty entry of stage 6 must not make the average power empty either.
  d.StagePower[3] = 42.0;
  d.StagePower[6] = std::nullopt;
  RunSteps(d);
  EXPECT_EQ(d.StagePower[3], std::optional<double>(42.0));
  EXPECT_FALSE(d.StagePower[6].has_value());
  EXPECT_TRUE(d.AveragePower.has_value());
}

}  // namespace
}  // namespace barnvent
