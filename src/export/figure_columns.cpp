/*
 * Lays out the figures of an evaluated design in one fixed column order, as names, as optional
 * values or as CSV text, and separately as a JSON object sized to the design. MakeNames and
 * EachFigure each spell out that order, so a column added, moved or dropped in one must change at
 * the same place in the other. The values and the CSV text both come from EachFigure, which calls
 * back once per column; the JSON writer walks the record itself.
 */
#include "export/figure_columns.hpp"

#include <cmath>

namespace barnvent {

namespace {

// Set points lie between neighbouring stages, and the ranges are each stage alone plus each switch
// between two: 6 stages give 5 set points and 11 ranges.
constexpr int kMaxSetPoints = kMaxStages - 1;
constexpr int kMaxRanges = 2 * kMaxStages - 1;

std::vector<std::string> MakeNames() {
  std::vector<std::string> names = {"stages",      "average_flow", "duty_factor",  "average_ver",
                                    "yearly_cost", "air_density",  "site_pressure"};
  for (int s = 1; s <= kMaxStages; ++s) names.push_back("stage_flow_" + std::to_string(s));
  for (int s = 1; s <= kMaxStages; ++s) names.push_back("stage_ver_" + std::to_string(s));
  for (int i = 1; i <= kMaxSetPoints; ++i) {
    names.push_back("balance_" + std::to_string(i) + "_" + std::to_string(i));
    names.push_back("balance_" + std::to_string(i) + "_" + std::to_string(i + 1));
  }
  for (int r = 1; r <= kMaxRanges; ++r) names.push_back("probability_" + std::to_string(r));
  return names;
}

// Calls `emit` with each figure of `d` in column order: a value, or nothing.
template <typename Emit>
void EachFigure(const DesignData& d, UnitSystem units, Emit emit) {
  const bool si = units == UnitSystem::kSi;
  const auto in = [&](Quantity q, double v) { return si ? v : ToUnits(q, units, v); };
  // Tests before converting, so that a missing or non-finite figure leaves its column empty.
  const auto maybe = [&](Quantity q, const std::optional<double>& v) -> std::optional<double> {
    if (!v || !std::isfinite(*v)) return std::nullopt;
    return in(q, *v);
  };
  const int n = d.StageCount;
  emit(std::optional<double>(static_cast<double>(n)));
  if (!d.HasResult) {
    // Starts at 1 because the stage count is already out; the blanks keep the row as wide as the
    // header.
    for (std::size_t i = 1; i < FigureColumnNames().size(); ++i) emit(std::nullopt);
    return;
  }
  emit(maybe(Quantity::kAirFlow, d.AverageFlow));
  emit(d.OverallDuty);
  emit(maybe(Quantity::kVer, d.AverageVer));
  emit(maybe(Quantity::kCost, d.YearlyCost));
  emit(std::optional<double>(in(Quantity::kAirDensity, d.AirDensity)));
  emit(std::optional<double>(in(Quantity::kAtmPressure, d.AtmPressure)));
  for (int s = 1; s <= kMaxStages; ++s) {
    emit(s <= n
             ? std::optional<double>(in(Quantity::kAirFlow, d.StageFlow[kDesignPressureLevel][s]))
             : std::nullopt);
  }
  for (int s = 1; s <= kMaxStages; ++s) {
    emit(s <= n ? std::optional<double>(in(Quantity::kVer, d.StageVer[s])) : std::nullopt);
  }
  for (int i = 1; i <= kMaxSetPoints; ++i) {
    for (const int j : {i, i + 1}) {
      // The last stage has no set point above it. With 3 stages, i = 1 and 2 give values and i = 3
      // to 5 give six empty columns.
      emit(i <= n - 1 ? std::optional<double>(in(Quantity::kTemperature, d.BalanceTemp[i][j]))
                      : std::nullopt);
    }
  }
  for (int r = 1; r <= kMaxRanges; ++r) {
    emit(r <= d.RangeCount ? std::optional<double>(d.RangeProbability[r]) : std::nullopt);
  }
}

}  // namespace

const std::vector<std::string>& FigureColumnNames() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::string> names = MakeNames();
  return names;
}

std::vector<std::optional<double>> FigureColumnValues(const DesignData& d, UnitSystem units) {
  std::vector<std::optional<double>> values;
  values.reserve(FigureColumnNames().size());
  EachFigure(d, units, [&](const std::optional<double>& v) { values.push_back(v); });
  return values;
}

void AppendFigureFields(OutputBuffer& out, const DesignData& d, UnitSystem units) {
  bool first = true;
  EachFigure(d, units, [&](const std::optional<double>& v) {
    // The comma goes out before the value is tested, so an empty figure still holds its place, as
    // in "3,,0.5".
    if (!first) out.Char(',');
    first = false;
    if (v) out.Number(*v);
  });
}

void AppendJsonResults(OutputBuffer& out, const DesignData& d, UnitSystem units) {
  if (!d.HasResult) {
    out.Text("null");
    return;
  }
  const bool si = units == UnitSystem::kSi;
  // JSON has no NaN or infinity, so those become null too. With `convert` false the quantity goes
  // unused, which is why the probabilities and the duty factor can pass kCost.
  const auto number = [&](Quantity q, std::optional<double> v, bool convert = true) {
    if (!v || !std::isfinite(*v)) {
      out.Text("null");
    } else {
      out.Number(si || !convert ? *v : ToUnits(q, units, *v));
    }
  };
  const int n = d.StageCount;
  out.Text("{\"stage_flow\":[");
  for (int s = 1; s <= n; ++s) {
    if (s > 1) out.Char(',');
    number(Quantity::kAirFlow, d.StageFlow[kDesignPressureLevel][s]);
  }
  out.Text("],\"stage_ver\":[");
  for (int s = 1; s <= n; ++s) {
    if (s > 1) out.Char(',');
    number(Quantity::kVer, d.StageVer[s]);
  }
  out.Text("],\"balance_temperatures\":[");
  // One pair per set point; a design of one stage leaves the array empty.
  for (int i = 1; i <= n - 1; ++i) {
    if (i > 1) out.Char(',');
    out.Char('[');
    number(Quantity::kTemperature, d.BalanceTemp[i][i]);
    out.Char(',');
    number(Quantity::kTemperature, d.BalanceTemp[i][i + 1]);
    out.Char(']');
  }
  out.Text("],\"range_probabilities\":[");
  for (int r = 1; r <= d.RangeCount; ++r) {
    if (r > 1) out.Char(',');
    number(Quantity::kCost, d.RangeProbability[r], false);
  }
  out.Text("],\"average_flow\":");
  number(Quantity::kAirFlow, d.AverageFlow);
  out.Text(",\"duty_factor\":");
  number(Quantity::kCost, d.OverallDuty, false);
  out.Text(",\"average_ver\":");
  number(Quantity::kVer, d.AverageVer);
  out.Text(",\"yearly_cost\":");
  number(Quantity::kCost, d.YearlyCost);
  out.Text(",\"air_density\":");
  number(Quantity::kAirDensity, d.AirDensity);
  out.Text(",\"site_pressure\":");
  number(Quantity::kAtmPressure, d.AtmPressure);
  out.Char('}');
}

}  // namespace barnvent
