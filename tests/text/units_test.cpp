/*
 * Checks the conversion of figures between SI and US units and the labels shown with them. ToUnits
 * takes an SI figure to the chosen system and FromUnits brings it back; for SI both must return
 * the figure untouched. Labels come in two sets, one with signs such as ° and a plain one for text
 * output. The heat curve is converted as a whole, because its coefficients depend on one another
 * once the temperature scale changes.
 */
#include "text/units.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace barnvent {
namespace {

// Expected US figures worked out by hand (decimal arithmetic) from the unit
// definitions, not from the code.
struct ConversionCase {
  const char* name;
  Quantity quantity;
  double si;
  double us;
  const char* si_label;
  const char* us_label;
};

// Compound units convert in both of their parts. 1 cfm is 0.00047194745 m3/s, so 20 cfm/W is 20 x
// 0.00047194745 x 1000 = 9.438949 m3/s per kW. Power, price and cost are the same in both systems.
constexpr ConversionCase kConversionCases[] = {
    {"air flow", Quantity::kAirFlow, 4.7194745, 10000.0, "m3/s", "cfm"},
    {"VER", Quantity::kVer, 9.438949, 20.0, "m3/s per kW", "cfm/W"},
    {"elevation", Quantity::kElevation, 304.8, 1000.0, "m", "ft"},
    {"boiling point", Quantity::kTemperature, 100.0, 212.0, "°C", "°F"},
    {"where the scales meet", Quantity::kTemperature, -40.0, -40.0, "°C", "°F"},
    {"room temperature", Quantity::kTemperature, 20.0, 68.0, "°C", "°F"},
    {"UA", Quantity::kHeatLossFactor, 900.0, 1706.0708165639839, "W/K", "BTU/h·°F"},
    {"heat", Quantity::kHeat, 1000.0, 3412.1416331279678, "W", "BTU/h"},
    {"fan static pressure", Quantity::kStaticPressure, 12.4544455, 0.05, "Pa", "in. w.c."},
    {"standard atmosphere", Quantity::kAtmPressure, 101.325, 29.921252401894762, "kPa", "inHg"},
    {"air density", Quantity::kAirDensity, 1.2, 0.074913554440273077, "kg/m3", "lb/ft3"},
    {"power keeps kW", Quantity::kPower, 3.5, 3.5, "kW", "kW"},
    {"price keeps dollars", Quantity::kPrice, 0.1, 0.1, "$/kWh", "$/kWh"},
    {"cost keeps dollars", Quantity::kCost, 1643.01, 1643.01, "$/year", "$/year"},
};

TEST(Units, FiguresConvertBothWaysWithTheirLabels) {
  for (const ConversionCase& c : kConversionCases) {
    // The tolerance grows with the figure but never drops below 1e-12: 10000 cfm may be off by
    // 1e-8, while 0.05 in. w.c. still has 1e-12.
    const double tolerance = 1e-12 * std::max(1.0, std::abs(c.us));
    EXPECT_NEAR(ToUnits(c.quantity, UnitSystem::kUs, c.si), c.us, tolerance) << "case " << c.name;
    EXPECT_NEAR(FromUnits(c.quantity, UnitSystem::kUs, c.us), c.si,
                1e-12 * std::max(1.0, std::abs(c.si)))
        << "case " << c.name;
    EXPECT_EQ(ToUnits(c.quantity, UnitSystem::kSi, c.si), c.si) << "case " << c.name;
    EXPECT_EQ(FromUnits(c.quantity, UnitSystem::kSi, c.si), c.si) << "case " << c.name;
    EXPECT_EQ(UnitLabel(c.quantity, UnitSystem::kSi), c.si_label) << "case " << c.name;
    EXPECT_EQ(UnitLabel(c.quantity, UnitSystem::kUs), c.us_label) << "case " << c.name;
  }
}

TEST(Units, TextLabelsArePlainAscii) {
  struct Case {
    Quantity quantity;
    const char* si;
    const char* us;
  } const kCases[] = {
      {Quantity::kAirFlow, "m3/s", "cfm"}, {Quantity::kVer, "m3/skW", "cfm/W"},
      {Quantity::kTemperature, "C", "F"},  {Quantity::kHeatLossFactor, "W/K", "BTU/h-F"},
      {Quantity::kElevation, "m", "ft"},   {Quantity::kHeat, "W", "BTU/h"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(TextUnitLabel(c.quantity, UnitSystem::kSi), c.si) << "case " << c.us;
    EXPECT_EQ(TextUnitLabel(c.quantity, UnitSystem::kUs), c.us) << "case " << c.us;
  }
  // The labels stand in the order of the coefficients a, b and c, so index 1 is heat per degree
  // and index 2 heat per degree squared.
  EXPECT_EQ(TextHeatCoefficientLabels(UnitSystem::kSi)[2], "W/C^2");
  EXPECT_EQ(TextHeatCoefficientLabels(UnitSystem::kUs)[1], "BTU/h-F");
}

TEST(Units, UnitSystemNamesReadInAnyCase) {
  EXPECT_EQ(ParseUnitSystem("si"), UnitSystem::kSi);
  EXPECT_EQ(ParseUnitSystem("US"), UnitSystem::kUs);
  EXPECT_EQ(ParseUnitSystem("Us"), UnitSystem::kUs);
  EXPECT_EQ(ParseUnitSystem("imperial"), std::nullopt);
  // Only the full name counts; a beginning such as "u" is refused.
  EXPECT_EQ(ParseUnitSystem("u"), std::nullopt);
  EXPECT_EQ(ParseUnitSystem(""), std::nullopt);
  EXPECT_EQ(UnitSystemName(UnitSystem::kSi), "si");
  EXPECT_EQ(UnitSystemName(UnitSystem::kUs), "us");
}

// The herd's heat 1200 - 15 t + 0.2 t² W, worked out by hand in BTU/h at
// -10, 10 and 30 °C (14, 50 and 86 °F): the US curve must give the same heat
// at the same temperature.
TEST(Units, HeatCurveInUsUnitsGivesTheSameHeatAtTheSameTemperature) {
  // Putting (F - 32) / 1.8 for t mixes the terms, so each US coefficient is not just its SI one
  // times a factor. At 50 °F the SI curve gives 1200 - 150 + 20 = 1070 W, which is 3650.99 BTU/h.
  const HeatCoefficients us = HeatCoefficientsIn(UnitSystem::kUs, {1200.0, -15.0, 0.2});
  struct Point {
    double fahrenheit;
    double btu_per_hour;
  };
  constexpr Point kPoints[] = {
      {14.0, 4674.6340373853159}, {50.0, 3650.9915474469255}, {86.0, 3173.2917188090100}};
  // Three points settle a quadratic completely, so agreement at these three means agreement at
  // every temperature.
  for (const Point& p : kPoints) {
    const double t = p.fahrenheit;
    EXPECT_NEAR(us.a + us.b * t + us.c * t * t, p.btu_per_hour, 1e-9) << "at " << t << " °F";
  }
  const HeatCoefficients si = HeatCoefficientsIn(UnitSystem::kSi, {1200.0, -15.0, 0.2});
  EXPECT_EQ(si.a, 1200.0);
  EXPECT_EQ(si.b, -15.0);
  EXPECT_EQ(si.c, 0.2);
  EXPECT_EQ(HeatCoefficientLabels(UnitSystem::kUs)[1], "BTU/h·°F");
  EXPECT_EQ(HeatCoefficientLabels(UnitSystem::kSi)[2], "W/°C²");
}

}  // namespace
}  // namespace barnvent
