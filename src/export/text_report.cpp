/*
 * Streams a design report as text, in reading order, straight to the output. The inputs come from
 * the report's design and the results from its calculated record; one Units object serves both, so
 * figures stay in SI until they are printed. Inputs appear in shortest form, results mostly in
 * fixed-width columns. Without a result the results part ends after one line, but the warnings
 * still follow.
 */
#include "export/text_report.hpp"

#include <string>

#include "text/number_format.hpp"
#include "text/shortest_number.hpp"
#include "text/units.hpp"

namespace barnvent {
namespace {

// Both branches use the same width, so a missing figure keeps the layout of its line.
std::string Field(std::optional<double> value, int width, int decimals) {
  if (!value) return PadLeft(kUndefinedFigure, width);
  return FormatReal(*value, width, decimals);
}

template <typename Values>
std::string Numbers(const Values& values) {
  std::string text;
  for (const double value : values) {
    if (!text.empty()) text += ' ';
    text += ShortestNumber(value);
  }
  return text;
}

// The figures of one unit system: each converted from SI, each label in
// plain ASCII.
class Units {
 public:
  explicit Units(UnitSystem system) : system_(system) {}

  UnitSystem system() const { return system_; }
  std::string Label(Quantity quantity) const {
    return std::string(TextUnitLabel(quantity, system_));
  }
  double Of(Quantity quantity, double si) const { return ToUnits(quantity, system_, si); }
  std::string Shortest(Quantity quantity, double si) const {
    return ShortestNumber(Of(quantity, si));
  }

  // Each value is converted before it is formatted, so the digits are the shortest for the
  // converted figure, not for the SI one. No values give an empty text.
  template <typename Values>
  std::string Numbers(Quantity quantity, const Values& values) const {
    std::string text;
    for (const double value : values) {
      if (!text.empty()) text += ' ';
      text += Shortest(quantity, value);
    }
    return text;
  }

 private:
  UnitSystem system_;
};

void WriteInputs(const Design& design, const Units& u, std::ostream& out) {
  const std::string ua = u.Label(Quantity::kHeatLossFactor);
  // The three coefficients are converted together because Fahrenheit also shifts the zero: with t
  // = (F - 32) / 1.8, the term b t adds -32 b / 1.8 to the constant, so a depends on b and c too.
  const HeatCoefficients heat =
      HeatCoefficientsIn(u.system(), {design.heat[0], design.heat[1], design.heat[2]});
  out << "Inputs\n"
      << "  Elevation, " << u.Label(Quantity::kElevation) << ": "
      << u.Shortest(Quantity::kElevation, design.elevation) << '\n'
      << "  UA, " << ua << ": " << u.Shortest(Quantity::kHeatLossFactor, design.ua) << '\n'
      << "  FP, " << ua << ": " << u.Shortest(Quantity::kHeatLossFactor, design.fp) << '\n'
      << "  Electricity cost, $/kWh: " << ShortestNumber(design.electricity_cost) << '\n'
      << "  Sensible heat a + b t + c t^2, " << u.Label(Quantity::kHeat)
      << (u.system() == UnitSystem::kUs ? " (t in F)" : "") << ": a = " << ShortestNumber(heat.a)
      << ", b = " << ShortestNumber(heat.b) << ", c = " << ShortestNumber(heat.c) << '\n';
  // The pressures are fixed text, not conversions: 12.5 Pa is about 0.0502 in. w.c. and is named
  // as 0.05.
  out << "  Fans, one fan at "
      << (u.system() == UnitSystem::kUs ? "0, 0.05 and 0.10 in. w.c." : "0, 12.5 and 25 Pa")
      << ":\n";
  for (std::size_t model = 0; model < design.fans.size(); ++model) {
    const std::optional<DesignFan>& fan = design.fans[model];
    // The letter follows the slot, not the count of fans listed: with slots 0 and 2 filled, the
    // lines read a and c, the same letters the stages use below.
    if (!fan) continue;
    out << "    " << static_cast<char>('a' + model);
    if (!fan->name.empty()) out << " (" << fan->name << ")";
    out << ": air flow, " << u.Label(Quantity::kAirFlow) << ": "
        << u.Numbers(Quantity::kAirFlow, fan->flow) << "; VER, " << u.Label(Quantity::kVer) << ": "
        << u.Numbers(Quantity::kVer, fan->ver) << '\n';
  }
  out << "  Stages, fans of each model:\n";
  for (std::size_t s = 0; s < design.stages.size(); ++s) {
    out << "    " << s + 1 << ':';
    // Picks the separator and notices an empty stage: counts of 2, 0, 1 in the first three models
    // and 0 elsewhere give "1: a 2, c 1", and all zeros give "1: no fans".
    bool any = false;
    for (std::size_t model = 0; model < kModels; ++model) {
      const int count = design.stages[s].fans.at(model);
      if (count == 0) continue;
      out << (any ? ", " : " ") << static_cast<char>('a' + model) << ' ' << count;
      any = true;
    }
    out << (any ? "" : " no fans") << '\n';
  }
  const std::string temperature = u.Label(Quantity::kTemperature);
  out << "  Set points, " << temperature << ": "
      << u.Numbers(Quantity::kTemperature, design.set_points) << '\n';
  const DesignLocation& location = design.location;
  out << "  Location: ";
  if (!location.name.empty()) out << location.name << ", ";
  if (location.city >= 1) {
    out << "city " << location.city;
  } else {
    out << "own location";
  }
  if (!location.source.empty()) out << ", from " << location.source;
  out << '\n';
  if (location.hours) out << "  Hours in bins 1 to 15: " << Numbers(*location.hours) << '\n';
  if (location.bin_high) {
    out << "  Top of bins 1 to 15, " << temperature << ": "
        << u.Numbers(Quantity::kTemperature, *location.bin_high) << '\n';
  }
}

void WriteResults(const DesignReport& report, const Units& u, std::ostream& out) {
  const DesignData& d = report.record;
  out << "Results\n";
  if (!d.HasResult) {
    out << "  No results: the calculation has no sound value for this design.\n";
    return;
  }
  const int n = d.StageCount;
  const bool us = u.system() == UnitSystem::kUs;
  const Quantity flow = Quantity::kAirFlow;
  const Quantity ver = Quantity::kVer;
  const Quantity temperature = Quantity::kTemperature;
  // A figure in `u`, or nothing where it has none.
  const auto in_units = [&u](Quantity quantity, std::optional<double> si) -> std::optional<double> {
    // An absent figure passes through unconverted, so that Field can still print it as undefined.
    if (!si) return std::nullopt;
    return u.Of(quantity, *si);
  };
  // Density gets a fifth decimal in US units because the figure is about 16 times smaller there:
  // 1.2 kg/m3 is about 0.075 lb/ft3.
  out << "  Site pressure, " << u.Label(Quantity::kAtmPressure) << ": "
      << FormatReal(u.Of(Quantity::kAtmPressure, d.AtmPressure), 0, 3) << '\n'
      << "  Air density, " << u.Label(Quantity::kAirDensity) << ": "
      << FormatReal(u.Of(Quantity::kAirDensity, d.AirDensity), 0, us ? 5 : 4) << '\n';
  // The headings share the widths of the rows below: 7 characters for "  Stage", then 17 and 14.
  // Change both together or the columns drift apart.
  out << "  Stage" << PadLeft("Air flow, " + u.Label(flow), 17)
      << PadLeft("VER, " + u.Label(ver), 14) << '\n';
  for (int i = 1; i <= n; ++i) {
    out << FormatInteger(i, 7)
        << FormatReal(u.Of(flow, d.StageFlow[kDesignPressureLevel][i]), 17, 2)
        << FormatReal(u.Of(ver, d.StageVer[i]), 14, 3) << '\n';
  }
  out << "  Set point, " << u.Label(temperature) << "   Balance temperatures, "
      << u.Label(temperature) << '\n';
  // A set point separates two neighbouring stages, so n stages print n - 1 rows, and a single
  // stage prints none.
  for (int i = 1; i < n; ++i) {
    out << FormatReal(u.Of(temperature, d.SetPoint[i]), 14, 1)
        << FormatReal(u.Of(temperature, d.BalanceTemp[i][i]), 11, 2)
        << FormatReal(u.Of(temperature, d.BalanceTemp[i][i + 1]), 8, 2) << '\n';
  }
  out << "  Outdoor temperature range, " << u.Label(temperature) << "   Probability\n";
  const int ranges = d.RangeCount;
  // The bounds in order: T(1,1), T(1,2), T(2,2), T(2,3), ...
  const auto bound = [&d, &u, temperature](int r) {
    // Odd r gives T(i,i) and even r gives T(i,i+1): r = 3 has i = 2 and picks T(2,2), while r = 4
    // also has i = 2 and picks T(2,3).
    const int i = (r + 1) / 2;
    return u.Of(temperature, r % 2 == 1 ? d.BalanceTemp[i][i] : d.BalanceTemp[i][i + 1]);
  };
  for (int r = 1; r <= ranges; ++r) {
    std::string line;
    // Range r lies between bound(r - 1) and bound(r). The first range has no lower bound and the
    // last no upper one, so five ranges use bounds 1 to 4.
    if (r == 1) {
      line = "  minimum to " + FormatReal(bound(1), 7, 2) + " : ";
    } else if (r == ranges) {
      line = FormatReal(bound(r - 1), 9, 2) + " to maximum : ";
    } else {
      line = FormatReal(bound(r - 1), 9, 2) + " to " + FormatReal(bound(r), 7, 2) + " : ";
    }
    out << line << FormatReal(d.RangeProbability[r], 8, 6) << '\n';
  }
  // These figures can be undefined one by one even when the record has a result, hence Field. Duty
  // factor and cost skip in_units, being the same in both systems.
  out << "  Average ventilation rate, " << u.Label(flow) << ": "
      << Field(in_units(flow, Figure(report, d.AverageFlow)), 8, 2) << '\n'
      << "  Duty factor:  " << Field(Figure(report, d.OverallDuty), 7, 4) << '\n'
      << "  Yearly cost to ventilate: $" << Field(Figure(report, d.YearlyCost), 8, 2) << '\n'
      << "  Average VER, " << u.Label(ver) << ":  "
      << Field(in_units(ver, Figure(report, d.AverageVer)), 7, 2) << '\n';
}

}  // namespace

void WriteTextReport(const DesignReport& report, std::ostream& out, UnitSystem units) {
  const Units u(units);
  out << "Design " << report.name << "\n\n";
  WriteInputs(report.design, u, out);
  out << '\n';
  WriteResults(report, u, out);
  if (!report.warnings.empty()) {
    out << "Warnings\n";
    for (const SeasonWarning& warning : report.warnings) out << "  " << warning.text << '\n';
  }
}

}  // namespace barnvent
