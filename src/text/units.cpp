/*
 * Converts figures between SI and US units and picks the labels that go with them. Both directions
 * share one table of factors, SiPerUsUnit: ToUnits divides by the factor and FromUnits multiplies
 * by it, while temperature takes its own branch because its zero shifts. Labels come from
 * LabelsOf, and the plain-text variant overrides only the entries that need it. The heat curve is
 * converted as a whole polynomial, since its coefficients mix temperature and heat units. Nothing
 * here keeps state, and the returned views point at string literals, so they stay valid for the
 * whole run.
 */
#include "text/units.hpp"

#include <cctype>

namespace barnvent {
namespace {

constexpr double kCubicMetresPerSecondPerCfm = 0.00047194745;
// 1000 times the flow factor above, because the SI side is per kilowatt and the US side per watt.
constexpr double kVerPerCfmPerWatt = 0.47194745;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kWattsPerBtuPerHour = 0.29307107017222;
// The size of a degree only, for differences and slopes; a temperature reading also needs the
// offset of 32.
constexpr double kKelvinPerFahrenheitDegree = 1.0 / 1.8;
constexpr double kFahrenheitAtZeroCelsius = 32.0;
constexpr double kPascalsPerInchOfWater = 249.08891;
constexpr double kKilopascalsPerInchOfMercury = 3.386389;
constexpr double kKilogramsPerCubicMetrePerPoundPerCubicFoot = 16.018463;

struct Labels {
  std::string_view si;
  std::string_view us;
};

Labels LabelsOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::kAirFlow:
      return {"m3/s", "cfm"};
    case Quantity::kVer:
      return {"m3/s per kW", "cfm/W"};
    case Quantity::kElevation:
      return {"m", "ft"};
    case Quantity::kTemperature:
      return {"°C", "°F"};
    case Quantity::kHeatLossFactor:
      return {"W/K", "BTU/h·°F"};
    case Quantity::kHeat:
      return {"W", "BTU/h"};
    case Quantity::kPower:
      return {"kW", "kW"};
    case Quantity::kStaticPressure:
      return {"Pa", "in. w.c."};
    case Quantity::kAtmPressure:
      return {"kPa", "inHg"};
    case Quantity::kAirDensity:
      return {"kg/m3", "lb/ft3"};
    case Quantity::kPrice:
      return {"$/kWh", "$/kWh"};
    case Quantity::kCost:
      return {"$/year", "$/year"};
  }
  return {"", ""};
}

// Quantities not named here fall through to LabelsOf, so a new quantity whose usual label has a
// non-ASCII character needs its own case here as well.
Labels TextLabelsOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::kVer:
      return {"m3/skW", "cfm/W"};
    case Quantity::kTemperature:
      return {"C", "F"};
    case Quantity::kHeatLossFactor:
      return {"W/K", "BTU/h-F"};
    default:
      return LabelsOf(quantity);
  }
}

// SI units per US unit, for the quantities that convert by a factor alone.
double SiPerUsUnit(Quantity quantity) {
  switch (quantity) {
    case Quantity::kAirFlow:
      return kCubicMetresPerSecondPerCfm;
    case Quantity::kVer:
      return kVerPerCfmPerWatt;
    case Quantity::kElevation:
      return kMetresPerFoot;
    case Quantity::kHeatLossFactor:
      // A Fahrenheit degree is the smaller one, so a loss per °F is a larger loss per kelvin:
      // 0.29307 / (1 / 1.8) is about 0.5275 W/K.
      return kWattsPerBtuPerHour / kKelvinPerFahrenheitDegree;
    case Quantity::kHeat:
      return kWattsPerBtuPerHour;
    case Quantity::kStaticPressure:
      return kPascalsPerInchOfWater;
    case Quantity::kAtmPressure:
      return kKilopascalsPerInchOfMercury;
    case Quantity::kAirDensity:
      return kKilogramsPerCubicMetrePerPoundPerCubicFoot;
    // The 1.0 is never used for temperature, as both converters handle it before they ask for a
    // factor; for the other three it leaves the figure unchanged.
    case Quantity::kTemperature:  // affine: see ToUnits
    case Quantity::kPower:
    case Quantity::kPrice:
    case Quantity::kCost:
      return 1.0;
  }
  return 1.0;
}

}  // namespace

std::optional<UnitSystem> ParseUnitSystem(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a byte above 127 gives where char is signed.
  const char a = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  const char b = static_cast<char>(std::tolower(static_cast<unsigned char>(text[1])));
  if (a == 's' && b == 'i') return UnitSystem::kSi;
  if (a == 'u' && b == 's') return UnitSystem::kUs;
  return std::nullopt;
}

std::string_view UnitSystemName(UnitSystem units) { return units == UnitSystem::kUs ? "us" : "si"; }

std::string_view UnitLabel(Quantity quantity, UnitSystem units) {
  const Labels labels = LabelsOf(quantity);
  return units == UnitSystem::kUs ? labels.us : labels.si;
}

std::string_view TextUnitLabel(Quantity quantity, UnitSystem units) {
  const Labels labels = TextLabelsOf(quantity);
  return units == UnitSystem::kUs ? labels.us : labels.si;
}

double ToUnits(Quantity quantity, UnitSystem units, double si) {
  if (units == UnitSystem::kSi) return si;
  if (quantity == Quantity::kTemperature) {
    // Dividing by 1 / 1.8 multiplies by 1.8: 20 °C gives 32 + 36 = 68 °F.
    return kFahrenheitAtZeroCelsius + si / kKelvinPerFahrenheitDegree;
  }
  return si / SiPerUsUnit(quantity);
}

double FromUnits(Quantity quantity, UnitSystem units, double value) {
  if (units == UnitSystem::kSi) return value;
  if (quantity == Quantity::kTemperature) {
    // The offset comes off before scaling, the reverse order of ToUnits: 68 °F gives 36 / 1.8 = 20
    // °C.
    return (value - kFahrenheitAtZeroCelsius) * kKelvinPerFahrenheitDegree;
  }
  return value * SiPerUsUnit(quantity);
}

HeatCoefficients HeatCoefficientsIn(UnitSystem units, const HeatCoefficients& si) {
  if (units == UnitSystem::kSi) return si;
  // t °C = k (t °F - 32): put that into a + b t + c t² and collect the powers
  // of the °F temperature, then turn each watt figure into BTU/h.
  const double k = kKelvinPerFahrenheitDegree;
  const double f0 = kFahrenheitAtZeroCelsius;
  // The constant term gathers what the shift by 32 leaves of the linear and square terms. With a =
  // 0, b = 1.8 and c = 0 it is -32 W and the slope is 1 W per °F, so 50 °F gives 18 W, as 1.8
  // times 10 °C does.
  const double a = si.a - si.b * k * f0 + si.c * k * k * f0 * f0;
  const double b = si.b * k - 2.0 * si.c * k * k * f0;
  const double c = si.c * k * k;
  return {a / kWattsPerBtuPerHour, b / kWattsPerBtuPerHour, c / kWattsPerBtuPerHour};
}

std::array<std::string_view, 3> HeatCoefficientLabels(UnitSystem units) {
  if (units == UnitSystem::kUs) return {"BTU/h", "BTU/h·°F", "BTU/h·°F²"};
  return {"W", "W/°C", "W/°C²"};
}

std::array<std::string_view, 3> TextHeatCoefficientLabels(UnitSystem units) {
  if (units == UnitSystem::kUs) return {"BTU/h", "BTU/h-F", "BTU/h-F^2"};
  return {"W", "W/C", "W/C^2"};
}

}  // namespace barnvent
