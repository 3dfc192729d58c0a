#include "export/text_report.hpp"

#include <string>

#include "text/number_format.hpp"
#include "text/shortest_number.hpp"

namespace barnvent {
namespace {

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

void WriteInputs(const Design& design, std::ostream& out) {
  out << "Inputs\n"
      << "  Elevation, m: " << ShortestNumber(design.elevation) << '\n'
      << "  UA, W/K: " << ShortestNumber(design.ua) << '\n'
      << "  FP, W/K: " << ShortestNumber(design.fp) << '\n'
      << "  Electricity cost, $/kWh: " << ShortestNumber(design.electricity_cost) << '\n'
      << "  Sensible heat a + b t + c t^2, W: a = " << ShortestNumber(design.heat[0])
      << ", b = " << ShortestNumber(design.heat[1]) << ", c = " << ShortestNumber(design.heat[2])
      << '\n';
  out << "  Fans, one fan at 0, 12.5 and 25 Pa:\n";
  for (std::size_t model = 0; model < design.fans.size(); ++model) {
    const std::optional<DesignFan>& fan = design.fans[model];
    if (!fan) continue;
    out << "    " << static_cast<char>('a' + model);
    if (!fan->name.empty()) out << " (" << fan->name << ")";
    out << ": air flow, m3/s: " << Numbers(fan->flow) << "; VER, m3/skW: " << Numbers(fan->ver)
        << '\n';
  }
  out << "  Stages, fans of each model:\n";
  for (std::size_t s = 0; s < design.stages.size(); ++s) {
    out << "    " << s + 1 << ':';
    bool any = false;
    for (std::size_t model = 0; model < kModels; ++model) {
      const int count = design.stages[s].fans.at(model);
      if (count == 0) continue;
      out << (any ? ", " : " ") << static_cast<char>('a' + model) << ' ' << count;
      any = true;
    }
    out << (any ? "" : " no fans") << '\n';
  }
  out << "  Set points, C: " << Numbers(design.set_points) << '\n';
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
  if (location.bin_high) out << "  Top of bins 1 to 15, C: " << Numbers(*location.bin_high) << '\n';
}

void WriteResults(const DesignReport& report, std::ostream& out) {
  const DesignData& d = report.record;
  out << "Results\n";
  if (!d.HasResult) {
    out << "  No results: the calculation has no sound value for this design.\n";
    return;
  }
  const int n = d.StageCount;
  out << "  Site pressure, kPa: " << FormatReal(d.AtmPressure, 0, 3) << '\n'
      << "  Air density, kg/m3: " << FormatReal(d.AirDensity, 0, 4) << '\n';
  out << "  Stage   Air flow, m3/s   VER, m3/skW\n";
  for (int i = 1; i <= n; ++i) {
    out << FormatInteger(i, 7) << FormatReal(d.StageFlow[kDesignPressureLevel][i], 17, 2)
        << FormatReal(d.StageVer[i], 14, 3) << '\n';
  }
  out << "  Set point, C   Balance temperatures, C\n";
  for (int i = 1; i < n; ++i) {
    out << FormatReal(d.SetPoint[i], 14, 1) << FormatReal(d.BalanceTemp[i][i], 11, 2)
        << FormatReal(d.BalanceTemp[i][i + 1], 8, 2) << '\n';
  }
  out << "  Outdoor temperature range, C   Probability\n";
  const int ranges = d.RangeCount;
  // The bounds in order: T(1,1), T(1,2), T(2,2), T(2,3), ...
  const auto bound = [&d](int r) {
    const int i = (r + 1) / 2;
    return r % 2 == 1 ? d.BalanceTemp[i][i] : d.BalanceTemp[i][i + 1];
  };
  for (int r = 1; r <= ranges; ++r) {
    std::string line;
    if (r == 1) {
      line = "  minimum to " + FormatReal(bound(1), 7, 2) + " : ";
    } else if (r == ranges) {
      line = FormatReal(bound(r - 1), 9, 2) + " to maximum : ";
    } else {
      line = FormatReal(bound(r - 1), 9, 2) + " to " + FormatReal(bound(r), 7, 2) + " : ";
    }
    out << line << FormatReal(d.RangeProbability[r], 8, 6) << '\n';
  }
  out << "  Average ventilation rate, m3/s: " << Field(Figure(report, d.AverageFlow), 8, 2) << '\n'
      << "  Duty factor:  " << Field(Figure(report, d.OverallDuty), 7, 4) << '\n'
      << "  Yearly cost to ventilate: $" << Field(Figure(report, d.YearlyCost), 8, 2) << '\n'
      << "  Average VER, m3/skW:  " << Field(Figure(report, d.AverageVer), 7, 2) << '\n';
}

}  // namespace

void WriteTextReport(const DesignReport& report, std::ostream& out) {
  out << "Design " << report.name << "\n\n";
  WriteInputs(report.design, out);
  out << '\n';
  WriteResults(report, out);
  if (!report.warnings.empty()) {
    out << "Warnings\n";
    for (const SeasonWarning& warning : report.warnings) out << "  " << warning.text << '\n';
  }
}

}  // namespace barnvent
