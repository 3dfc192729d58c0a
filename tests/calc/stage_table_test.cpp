#include "calc/stage_table.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "data/design_data.hpp"

namespace barnvent {
namespace {

// A catalogue in which model k gives k m3/s at 0 Pa, k - 0.25 at 12.5 Pa and
// k - 0.5 at 25 Pa, with a VER of 10 + k at 12.5 Pa.
class StageTableTest : public ::testing::Test {
 protected:
  StageTableTest() {
    for (int k = 1; k <= kModels; ++k) {
      d_.FanFlow[1][k] = k;
      d_.FanFlow[2][k] = k - 0.25;
      d_.FanFlow[3][k] = k - 0.5;
      d_.FanVer[1][k] = 20.0 + k;
      d_.FanVer[2][k] = 10.0 + k;
      d_.FanVer[3][k] = 5.0 + k;
    }
  }
  DesignData d_;
};

TEST_F(StageTableTest, ClearFanCountsEmptiesEveryStageAndTheCopySlot) {
  for (int k = 1; k <= kModels; ++k) {
    for (int s = 1; s <= 7; ++s) d_.FanCount[k][s] = static_cast<std::int16_t>(k + s);
  }
  ClearFanCounts(d_);
  for (int k = 1; k <= kModels; ++k) {
    for (int s = 1; s <= 7; ++s) EXPECT_EQ(d_.FanCount[k][s], 0) << k << "," << s;
  }
}

TEST_F(StageTableTest, ClearStageFlowsLeavesStageVer) {
  for (int s = 1; s <= kMaxStages; ++s) {
    for (int p = 1; p <= 3; ++p) d_.StageFlow[p][s] = 1.5 * s + p;
    d_.StageVer[s] = 7.0 + s;
  }
  ClearStageFlows(d_);
  for (int s = 1; s <= kMaxStages; ++s) {
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(d_.StageFlow[p][s], 0.0) << p << "," << s;
    EXPECT_EQ(d_.StageVer[s], 7.0 + s) << s;
  }
}

struct StageCase {
  const char* name;
  struct Fans {
    int model;
    int count;
  } fans[3];
  double flow[3];  // expected StageFlow[1..3][s]
  double ver;      // expected StageVer[s]
};

// Hand-computed from the catalogue of the fixture; StageVer starts at 6.5,
// the VER of an earlier selection, so that a kept value shows.
const StageCase kStageCases[] = {
    {"no fans: flows 0, VER 0", {{1, 0}, {2, 0}, {3, 0}}, {0.0, 0.0, 0.0}, 0.0},
    // 3 fans of model c: 3 x 3, 3 x 2.75, 3 x 2.5; VER that of model c.
    {"one model", {{3, 3}, {0, 0}, {0, 0}}, {9.0, 8.25, 7.5}, 13.0},
    {"one fan of model j", {{10, 1}, {0, 0}, {0, 0}}, {10.0, 9.75, 9.5}, 20.0},
    // 1 of a (0.75 m3/s at VER 11) and 2 of d (3.75 at VER 14): flow 8.25,
    // power 0.75/11 + 7.5/14 = 0.6038961, VER 8.25 / 0.6038961 = 13.66129.
    {"two models", {{1, 1}, {4, 2}, {0, 0}}, {9.0, 8.25, 7.5}, 13.661290322580646},
};

TEST_F(StageTableTest, ComputeStageSumsFlowsAndDividesByPower) {
  for (const StageCase& c : kStageCases) {
    DesignData d = d_;
    d.StageVer[2] = 6.5;
    for (const auto& f : c.fans) {
      if (f.model != 0) d.FanCount[f.model][2] = static_cast<std::int16_t>(f.count);
    }
    ComputeStage(d, 2);
    for (int p = 1; p <= 3; ++p) {
      EXPECT_DOUBLE_EQ(d.StageFlow[p][2], c.flow[p - 1]) << "case " << c.name << " p " << p;
    }
    EXPECT_NEAR(d.StageVer[2], c.ver, 1e-9) << "case " << c.name;
  }
}

TEST(StageTable, MixedModelStageHasVerOfFlowOverPower) {
  // 2 fans of 1.0 m3/s at VER 10 and 1 fan of 2.0 m3/s at VER 20: 4.0 m3/s
  // for 0.2 + 0.1 = 0.3 kW, a VER of 13.3 to one decimal.
  DesignData d;
  d.FanFlow[2][1] = 1.0;
  d.FanVer[2][1] = 10.0;
  d.FanFlow[2][2] = 2.0;
  d.FanVer[2][2] = 20.0;
  for (int k = 3; k <= kModels; ++k) d.FanVer[2][k] = 1.0;
  d.FanCount[1][4] = 2;
  d.FanCount[2][4] = 1;
  ComputeStage(d, 4);
  EXPECT_DOUBLE_EQ(d.StageFlow[2][4], 4.0);
  EXPECT_NEAR(d.StageVer[4], 4.0 / 0.3, 1e-12);
  EXPECT_EQ(std::round(d.StageVer[4] * 10.0) / 10.0, 13.3);
}

TEST_F(StageTableTest, OtherStagesAreNotTouched) {
  for (int s = 1; s <= kMaxStages; ++s) {
    for (int p = 1; p <= 3; ++p) d_.StageFlow[p][s] = -1.0;
    d_.StageVer[s] = -2.0;
  }
  d_.FanCount[5][3] = 2;
  d_.FanCount[5][4] = 7;  // another stage's counts must not enter stage 3
  ComputeStage(d_, 3);
  EXPECT_DOUBLE_EQ(d_.StageFlow[1][3], 10.0);
  EXPECT_DOUBLE_EQ(d_.StageVer[3], 15.0);
  for (int s = 1; s <= kMaxStages; ++s) {
    if (s == 3) continue;
    for (int p = 1; p <= 3; ++p) EXPECT_EQ(d_.StageFlow[p][s], -1.0) << p << "," << s;
    EXPECT_EQ(d_.StageVer[s], -2.0) << s;
  }
}

TEST_F(StageTableTest, RecomputingAfterACountReturnsGivesTheSameResults) {
  d_.FanCount[2][1] = 3;
  d_.FanCount[7][1] = 1;
  ComputeStage(d_, 1);
  const DesignData before = d_;
  d_.FanCount[7][1] = 4;
  ComputeStage(d_, 1);
  EXPECT_NE(d_.StageFlow[2][1], before.StageFlow[2][1]);
  d_.FanCount[7][1] = 1;
  ComputeStage(d_, 1);
  EXPECT_TRUE(d_.StageFlow == before.StageFlow);
  EXPECT_EQ(d_.StageVer[1], before.StageVer[1]);
}

struct BadVerCase {
  const char* name;
  double ver_of_model_b;
  int count_of_model_b;
  double expected_ver;
};

// Model a: 2 fans in every case (flow 0.75 at VER 11 each). Model b has
// 1.75 m3/s per fan at 12.5 Pa.
const BadVerCase kBadVerCases[] = {
    {"unused model with VER 0 is skipped", 0.0, 0, 11.0},
    {"unused model with negative VER is skipped", -4.0, 0, 11.0},
    {"used model with VER 0 leaves no VER", 0.0, 1, 0.0},
    {"used model with negative VER leaves no VER", -4.0, 2, 0.0},
};

TEST_F(StageTableTest, ModelVerOfZeroOrLessNeverDivides) {
  for (const BadVerCase& c : kBadVerCases) {
    DesignData d = d_;
    d.StageVer[5] = 9.0;
    d.FanVer[2][2] = c.ver_of_model_b;
    d.FanCount[1][5] = 2;
    d.FanCount[2][5] = static_cast<std::int16_t>(c.count_of_model_b);
    ComputeStage(d, 5);
    EXPECT_DOUBLE_EQ(d.StageFlow[2][5], 1.5 + 1.75 * c.count_of_model_b) << "case " << c.name;
    EXPECT_TRUE(std::isfinite(d.StageVer[5])) << "case " << c.name;
    EXPECT_NEAR(d.StageVer[5], c.expected_ver, 1e-12) << "case " << c.name;
  }
}

// A selection that empties a stage which had fans before: the stage's VER
// is 0 again, not the one of the fans it had.
TEST_F(StageTableTest, StageEmptiedAgainHasVerZero) {
  d_.FanCount[2][1] = 2;
  ComputeStage(d_, 1);
  ASSERT_DOUBLE_EQ(d_.StageVer[1], 12.0);
  d_.FanCount[2][1] = 0;
  ComputeStage(d_, 1);
  EXPECT_EQ(d_.StageFlow[2][1], 0.0);
  EXPECT_EQ(d_.StageVer[1], 0.0);
}

// Fans that give no air flow at 12.5 Pa draw no power either: the stage has
// no VER.
TEST_F(StageTableTest, FansWithoutAirFlowLeaveVerZero) {
  d_.StageVer[1] = 6.5;
  d_.FanFlow[2][4] = 0.0;
  d_.FanCount[4][1] = 3;
  ComputeStage(d_, 1);
  EXPECT_EQ(d_.StageFlow[2][1], 0.0);
  EXPECT_EQ(d_.StageVer[1], 0.0);
}

TEST(StageTable, StageThatNeverHadFansHasVerZero) {
  DesignData d;
  for (int k = 1; k <= kModels; ++k) {
    d.FanFlow[2][k] = 1.0;
    d.FanVer[2][k] = 10.0;
  }
  ComputeStage(d, 6);
  EXPECT_EQ(d.StageFlow[2][6], 0.0);
  EXPECT_EQ(d.StageVer[6], 0.0);
}

}  // namespace
}  // namespace barnvent
