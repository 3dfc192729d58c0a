/*
 * Checks the pressure fit, the density formula and the highest usable elevation against fixed
 * figures. Pressures go in and out in kPa, while the workings beside the density cases use Pa. The
 * elevation limit is tested through SiteAirPressure itself, so the two must agree to the last bit.
 */
#include "calc/air_properties.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace barnvent {
namespace {

struct PressureCase {
  const char* name;
  double elevation;
  double expected;  // kPa, to 5 decimals
};

const PressureCase kPressureCases[] = {
    {"sea level", 0.0, 101.325},
    {"1000 m", 1000.0, 89.84189},
    {"below sea level", -500.0, 107.54589},
    {"2000 m", 2000.0, 79.50335},
};

TEST(SiteAirPressure, FollowsTheElevationFit) {
  for (const PressureCase& c : kPressureCases) {
    // Half a unit of the fifth decimal, the precision of the table.
    EXPECT_NEAR(SiteAirPressure(c.elevation), c.expected, 5e-6) << "case " << c.name;
  }
}

TEST(SiteAirPressure, IsExactlySeaLevelPressureAtZero) { EXPECT_EQ(SiteAirPressure(0.0), 101.325); }

TEST(MoistAirDensity, ComesFromTheIdealGasVolume) {
  // 1 / ((287.055 * 293.15) * (1.6078 * 0.01 + 1) / 101325) = 1.185044.
  EXPECT_NEAR(MoistAirDensity(20.0, 0.01, 101.325), 1.185044, 5e-7);
}

struct DensityCase {
  const char* name;
  double temperature;
  double humidity_ratio;
  double pressure;
  double expected;  // hand-computed as above
};

// A humidity ratio of 0.01 gives the factor 1.6078 * 0.01 + 1 = 1.016078; dry air gives 1. The
// last pressure is the 1000 m figure of kPressureCases.
const DensityCase kDensityCases[] = {
    // 101325 / (287.055 * 273.15) = 1.2922612.
    {"dry air at 0 C", 0.0, 0.0, 101.325, 1.2922612},
    // Half the pressure gives half the density: 1.185044 / 2.
    {"half the pressure", 20.0, 0.01, 50.6625, 0.5925221},
    // 89841.89 / (287.055 * 263.15 * 1.016078) = 1.1705321.
    {"cold air at 1000 m", -10.0, 0.01, 89.84189, 1.1705321},
};

TEST(MoistAirDensity, ScalesWithPressureAndTemperature) {
  for (const DensityCase& c : kDensityCases) {
    EXPECT_NEAR(MoistAirDensity(c.temperature, c.humidity_ratio, c.pressure), c.expected, 5e-7)
        << "case " << c.name;
  }
}

TEST(MaxElevation, IsTheLastElevationWithAPositivePressure) {
  const double max = MaxElevation();
  // The fit reaches zero at about 15,267 m.
  EXPECT_GT(max, 15266.7);
  EXPECT_LT(max, 15266.8);
  EXPECT_GT(SiteAirPressure(max), 0.0);
  double above = max;
  // Each step is the next representable double, so rounding near zero cannot hide a positive
  // pressure just above the limit.
  for (int step = 0; step < 100; ++step) {
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    EXPECT_LE(SiteAirPressure(above), 0.0) << "step " << step;
  }
  // Far above the limit a NaN would fail too, since it compares false with 0.
  for (double elevation : {15267.0, 15300.0, 20000.0, 100000.0}) {
    EXPECT_LE(SiteAirPressure(elevation), 0.0) << "elevation " << elevation;
  }
}

}  // namespace
}  // namespace barnvent
