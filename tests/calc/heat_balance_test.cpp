#include "calc/heat_balance.hpp"

#include <gtest/gtest.h>

#include "data/design_data.hpp"

namespace barnvent {
namespace {

// rho 1.2, UA 200, FP 20 and a herd of q(t) = 5000 - 50 t - t^2 W, which at
// 20 C gives 3600 W.
DesignData ExampleBarn() {
  DesignData d;
  d.AirDensity = 1.2;
  d.UA = 200.0;
  d.FP = 20.0;
  d.HeatCoefA = 5000.0;
  d.HeatCoefB = -50.0;
  d.HeatCoefC = -1.0;
  return d;
}

struct BalanceCase {
  const char* name;
  double set_point;
  double flow;
  double expected;
};

const BalanceCase kBalanceCases[] = {
    // X = 1207.2, K1 = 1427.2: 20 - 3600 / 1427.2.
    {"1 m3/s", 20.0, 1.0, 17.47758},
    // X = 4828.8, K1 = 5048.8: 20 - 3600 / 5048.8.
    {"4 m3/s", 20.0, 4.0, 19.28696},
    // K1 = UA + FP = 220: 20 - 3600 / 220, still finite.
    {"no air flow", 20.0, 0.0, 3.636364},
    // q(10) = 4400 W, K1 = 1427.2: 10 - 4400 / 1427.2.
    {"set point 10", 10.0, 1.0, 6.917040},
};

TEST(BalanceTemperature, SolvesTheHeatBalance) {
  const DesignData d = ExampleBarn();
  for (const BalanceCase& c : kBalanceCases) {
    EXPECT_NEAR(BalanceTemperature(d, c.set_point, c.flow), c.expected, 5e-6) << "case " << c.name;
  }
}

TEST(BalanceTemperature, ZeroHeatProductionGivesTheSetPoint) {
  DesignData d = ExampleBarn();
  d.HeatCoefA = d.HeatCoefB = d.HeatCoefC = 0.0;
  struct Case {
    const char* name;
    double set_point;
    double flow;
  } const cases[] = {
      {"warm, small flow", 22.5, 0.5},
      {"cold, large flow", -12.0, 40.0},
      {"no flow", 8.0, 0.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(BalanceTemperature(d, c.set_point, c.flow), c.set_point) << "case " << c.name;
  }
}

// A six-stage design at sea level with set points 4 to 20 C; a density of
// 1.185044 (the density at 20 C) shows which set point was used.
DesignData SixStages() {
  DesignData d = ExampleBarn();
  d.Elevation = 0.0;
  d.StageCount = 6;
  d.SetPoint[0] = -100.0;
  const double set_points[] = {4.0, 8.0, 20.0, 24.0, 30.0};
  for (int i = 1; i <= 5; ++i) d.SetPoint[i] = set_points[i - 1];
  for (int j = 1; j <= 6; ++j) d.StageFlow[2][j] = j;
  return d;
}

struct DensityCase {
  const char* name;
  int stages;
  int middle;  // the set point that must carry 20 C
};

const DensityCase kDensityCases[] = {
    {"two stages use set point 1", 2, 1},  {"three stages use set point 1", 3, 1},
    {"four stages use set point 2", 4, 2}, {"five stages use set point 2", 5, 2},
    {"six stages use set point 3", 6, 3},
};

TEST(ComputeBalanceTemperatures, DensityComesFromTheMiddleSetPoint) {
  for (const DensityCase& c : kDensityCases) {
    DesignData d = SixStages();
    d.StageCount = static_cast<std::int16_t>(c.stages);
    // Set points rising from 20 C at the middle one, all others elsewhere.
    for (int i = 1; i <= 5; ++i) d.SetPoint[i] = 20.0 + 5.0 * (i - c.middle);
    ComputeBalanceTemperatures(d);
    EXPECT_EQ(d.AtmPressure, 101.325) << "case " << c.name;
    EXPECT_NEAR(d.AirDensity, 1.185044, 5e-7) << "case " << c.name;
  }
}

TEST(ComputeBalanceTemperatures, SecondSetPointOfThreeStagesLeavesDensity) {
  DesignData d = SixStages();
  d.StageCount = 3;
  d.SetPoint[1] = 20.0;
  d.SetPoint[2] = 24.0;
  ComputeBalanceTemperatures(d);
  const double density = d.AirDensity;
  d.SetPoint[2] = 31.0;
  ComputeBalanceTemperatures(d);
  EXPECT_EQ(d.AirDensity, density);
  EXPECT_NEAR(density, 1.185044, 5e-7);
}

TEST(ComputeBalanceTemperatures, AtmPressureFollowsTheElevation) {
  DesignData d = SixStages();
  d.Elevation = 1000.0;
  ComputeBalanceTemperatures(d);
  EXPECT_NEAR(d.AtmPressure, 89.84189, 5e-6);
}

TEST(ComputeBalanceTemperatures, TwoStagesFillOnlyRowOne) {
  DesignData d = ExampleBarn();
  d.Elevation = 0.0;
  d.StageCount = 2;
  d.SetPoint[1] = 20.0;
  d.StageFlow[2][1] = 1.0;
  d.StageFlow[2][2] = 4.0;
  d.BalanceTemp.FillAll(99.0);
  ComputeBalanceTemperatures(d);
  // The density is now the one at 20 C and sea level, 1.185044; with it
  // X = 1192.154 and 4768.617, K1 = 1412.154 and 4988.617:
  // 20 - 3600 / 1412.154 = 17.450704 and 20 - 3600 / 4988.617 = 19.278357.
  EXPECT_NEAR(d.BalanceTemp[1][1], 17.450704, 5e-6);
  EXPECT_NEAR(d.BalanceTemp[1][2], 19.278357, 5e-6);
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) {
      if (i == 1 && j <= 2) continue;
      EXPECT_EQ(d.BalanceTemp[i][j], 0.0) << i << "," << j;
    }
  }
}

TEST(ComputeBalanceTemperatures, EachSetPointMeetsItsTwoStages) {
  DesignData d = SixStages();
  d.HeatCoefA = d.HeatCoefB = d.HeatCoefC = 0.0;
  ComputeBalanceTemperatures(d);
  // Without heat production each filled entry is its set point; every other
  // entry is 0.
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) {
      const double expected = (j == i || j == i + 1) ? d.SetPoint[i] : 0.0;
      EXPECT_DOUBLE_EQ(d.BalanceTemp[i][j], expected) << i << "," << j;
    }
  }
}

TEST(ComputeBalanceTemperatures, ReducingTheStagesLeavesAZeroedMatrix) {
  DesignData d = SixStages();
  ComputeBalanceTemperatures(d);
  ASSERT_NE(d.BalanceTemp[5][6], 0.0);
  d.StageCount = 3;
  ComputeBalanceTemperatures(d);
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) {
      const bool in_use = i <= 2 && (j == i || j == i + 1);
      EXPECT_EQ(d.BalanceTemp[i][j] != 0.0, in_use) << i << "," << j;
    }
  }
}

}  // namespace
}  // namespace barnvent
