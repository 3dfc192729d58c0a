// The unit systems of printed figures. Every calculation works in SI (m3/s,
// m3/s per kW, m, C, W/K, W, kW, Pa, kPa, kg/m3); a command that prints in US
// units converts each figure on its way out with ToUnits and labels it with
// UnitLabel, and a reader of US figures brings them in with FromUnits.
#ifndef BARNVENT_TEXT_UNITS_HPP_
#define BARNVENT_TEXT_UNITS_HPP_

#include <array>
#include <optional>
#include <string_view>

namespace barnvent {

enum class UnitSystem { kSi, kUs };

// "si" or "us", in any letter case; nothing for any other text.
std::optional<UnitSystem> ParseUnitSystem(std::string_view text);

// "si" or "us", as ParseUnitSystem reads it and as exports record it.
std::string_view UnitSystemName(UnitSystem units);

// The kinds of figure a command prints. Each has one SI unit, the one the
// calculation uses, and one US unit.
enum class Quantity {
  kAirFlow,         // m3/s         | cfm
  kVer,             // m3/s per kW  | cfm/W
  kElevation,       // m            | ft
  kTemperature,     // °C           | °F
  kHeatLossFactor,  // W/K (UA, FP) | BTU/h·°F
  kHeat,            // W            | BTU/h
  kPower,           // kW           | kW (electric power keeps its unit)
  kStaticPressure,  // Pa           | in. w.c.
  kAtmPressure,     // kPa          | inHg
  kAirDensity,      // kg/m3        | lb/ft3
  kPrice,           // $/kWh        | $/kWh
  kCost,            // $/year       | $/year
};

// The unit's own label, as it follows a figure or ends a column heading:
// "m3/s", "cfm", "BTU/h·°F" (UTF-8).
std::string_view UnitLabel(Quantity quantity, UnitSystem units);

// The label as plain ASCII text writes it: the SI units as the screens spell
// them ("m3/skW", "C"), the US units without the degree sign and the middle
// dot ("F", "BTU/h-F").
std::string_view TextUnitLabel(Quantity quantity, UnitSystem units);

// The SI figure `si` in `units`. Exact definitions: 1 cfm =
// 0.00047194745 m3/s, 1 cfm/W = 0.47194745 m3/s per kW, 1 ft = 0.3048 m,
// °F = 32 + 1.8 °C, 1 BTU/h = 0.29307107017222 W (the international table
// BTU), 1 BTU/h·°F = 1.8 times that in W/K, 1 in. w.c. = 249.08891 Pa,
// 1 inHg = 3.386389 kPa, 1 lb/ft3 = 16.018463 kg/m3.
double ToUnits(Quantity quantity, UnitSystem units, double si);

// The inverse: a figure given in `units` as SI.
double FromUnits(Quantity quantity, UnitSystem units, double value);

// The herd's sensible heat a + b t + c t², with t in the system's
// temperature and the heat in its heat unit. In SI these are the record's
// HeatCoefA (W), HeatCoefB (W/C) and HeatCoefC (W/C^2) as they are; in US
// the same curve over °F in BTU/h, so that a + b t + c t² at t °F gives the
// same heat as the SI curve at the same temperature.
struct HeatCoefficients {
  double a = 0.0;
  double b = 0.0;
  double c = 0.0;
};
HeatCoefficients HeatCoefficientsIn(UnitSystem units, const HeatCoefficients& si);

// The labels of a, b and c in `units`: "W", "W/°C", "W/°C²" or "BTU/h",
// "BTU/h·°F", "BTU/h·°F²".
std::array<std::string_view, 3> HeatCoefficientLabels(UnitSystem units);

// The same in plain ASCII: "W", "W/C", "W/C^2" or "BTU/h", "BTU/h-F",
// "BTU/h-F^2".
std::array<std::string_view, 3> TextHeatCoefficientLabels(UnitSystem units);

}  // namespace barnvent

#endif  // BARNVENT_TEXT_UNITS_HPP_
