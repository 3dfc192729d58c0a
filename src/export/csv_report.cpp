/*
 * Writes evaluated designs as CSV, with the same columns whatever the number of stages, so that
 * rows of different designs can stand under one header. WriteCsvHeader and WriteCsvRow go through
 * the columns in the same order with the same loop limits, and nothing but that order ties a value
 * to its name: a column added or moved in one must be changed in the other. Both must also be
 * given the same units.
 */
#include "export/csv_report.hpp"

#include <string>
#include <string_view>

#include "text/shortest_number.hpp"

namespace barnvent {
namespace {

// A design of n stages has 2n - 1 ranges, so 6 stages give 11.
constexpr int kMaxRanges = 2 * kMaxStages - 1;

std::string Quoted(std::string_view text) {
  // Besides the characters that CSV itself needs quoted, an empty name and one with a space at
  // either end are quoted. The test for empty text stands before front() and back(), which need a
  // character. The name 24" fan becomes "24"" fan".
  if (text.find_first_of(",\"\r\n") == std::string_view::npos && !text.empty() &&
      text.front() != ' ' && text.back() != ' ') {
    return std::string(text);
  }
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

// Writes the comma before the value, so the row's first field has to be written without Cell. A
// missing value still gets its comma, which keeps the later columns in place.
void Cell(std::ostream& out, std::optional<double> value) {
  out << ',';
  if (value) out << ShortestNumber(*value);
}

// The end of a column's name that says its unit, in US units only: the SI
// columns keep the names the file has always had.
std::string Unit(Quantity quantity, UnitSystem units) {
  if (units == UnitSystem::kSi) return "";
  switch (quantity) {
    case Quantity::kAirFlow:
      return "_cfm";
    case Quantity::kVer:
      return "_cfm_per_w";
    case Quantity::kTemperature:
      return "_f";
    case Quantity::kAirDensity:
      return "_lb_per_ft3";
    case Quantity::kAtmPressure:
      return "_inhg";
    default:
      return "";
  }
}

}  // namespace

void WriteCsvHeader(std::ostream& out, UnitSystem units) {
  const std::string flow = Unit(Quantity::kAirFlow, units);
  const std::string ver = Unit(Quantity::kVer, units);
  const std::string temperature = Unit(Quantity::kTemperature, units);
  out << "design,stages,average_flow" << flow << ",duty_factor,average_ver" << ver
      << ",yearly_cost,air_density" << Unit(Quantity::kAirDensity, units) << ",site_pressure"
      << Unit(Quantity::kAtmPressure, units);
  for (int s = 1; s <= kMaxStages; ++s) out << ",stage_flow_" << s << flow;
  for (int s = 1; s <= kMaxStages; ++s) out << ",stage_ver_" << s << ver;
  // Each step gives the pair (i, i) and (i, i + 1), so 6 stages have 10 balance columns, up to
  // balance_5_6.
  for (int i = 1; i < kMaxStages; ++i) {
    out << ",balance_" << i << '_' << i << temperature << ",balance_" << i << '_' << i + 1
        << temperature;
  }
  for (int r = 1; r <= kMaxRanges; ++r) out << ",probability_" << r;
  out << '\n';
}

void WriteCsvRow(const DesignReport& report, std::ostream& out, UnitSystem units) {
  const DesignData& d = report.record;
  const bool result = d.HasResult;
  const int n = static_cast<int>(report.design.stages.size());
  // Passes a missing value on as missing, so that only real figures are converted.
  const auto in_units = [units](Quantity quantity,
                                std::optional<double> value) -> std::optional<double> {
    if (!value) return std::nullopt;
    return ToUnits(quantity, units, *value);
  };
  // `present` says whether the design has this figure at all; without it, an array slot beyond the
  // design's stages would be written as if it were a result.
  const auto in_result = [&](bool present, double value) -> std::optional<double> {
    return Figure(report, present ? std::optional<double>(value) : std::nullopt);
  };
  const Quantity flow = Quantity::kAirFlow;
  const Quantity ver = Quantity::kVer;
  const Quantity temperature = Quantity::kTemperature;
  out << Quoted(report.name) << ',' << n;
  Cell(out, in_units(flow, Figure(report, d.AverageFlow)));
  Cell(out, Figure(report, d.OverallDuty));
  Cell(out, in_units(ver, Figure(report, d.AverageVer)));
  Cell(out, Figure(report, d.YearlyCost));
  Cell(out, in_units(Quantity::kAirDensity, in_result(result, d.AirDensity)));
  Cell(out, in_units(Quantity::kAtmPressure, in_result(result, d.AtmPressure)));
  for (int s = 1; s <= kMaxStages; ++s)
    Cell(out, in_units(flow, in_result(s <= n, d.StageFlow[kDesignPressureLevel][s])));
  for (int s = 1; s <= kMaxStages; ++s) Cell(out, in_units(ver, in_result(s <= n, d.StageVer[s])));
  // With 3 stages, i = 1 and 2 are filled and the other six balance fields stay empty; below, r <
  // 6 fills ranges 1 to 5.
  for (int i = 1; i < kMaxStages; ++i) {
    Cell(out, in_units(temperature, in_result(i < n, d.BalanceTemp[i][i])));
    Cell(out, in_units(temperature, in_result(i < n, d.BalanceTemp[i][i + 1])));
  }
  for (int r = 1; r <= kMaxRanges; ++r) Cell(out, in_result(r < 2 * n, d.RangeProbability[r]));
  out << '\n';
}

}  // namespace barnvent
