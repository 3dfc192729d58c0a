#include "export/csv_report.hpp"

#include <string>
#include <string_view>

#include "text/shortest_number.hpp"

namespace barnvent {
namespace {

constexpr int kMaxRanges = 2 * kMaxStages - 1;

std::string Quoted(std::string_view text) {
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

void Cell(std::ostream& out, std::optional<double> value) {
  out << ',';
  if (value) out << ShortestNumber(*value);
}

}  // namespace

void WriteCsvHeader(std::ostream& out) {
  out << "design,stages,average_flow,duty_factor,average_ver,yearly_cost,air_density,"
         "site_pressure";
  for (int s = 1; s <= kMaxStages; ++s) out << ",stage_flow_" << s;
  for (int s = 1; s <= kMaxStages; ++s) out << ",stage_ver_" << s;
  for (int i = 1; i < kMaxStages; ++i)
    out << ",balance_" << i << '_' << i << ",balance_" << i << '_' << i + 1;
  for (int r = 1; r <= kMaxRanges; ++r) out << ",probability_" << r;
  out << '\n';
}

void WriteCsvRow(const DesignReport& report, std::ostream& out) {
  const DesignData& d = report.record;
  const bool result = d.HasResult;
  const int n = static_cast<int>(report.design.stages.size());
  const auto in_result = [&](bool present, double value) -> std::optional<double> {
    return Figure(report, present ? std::optional<double>(value) : std::nullopt);
  };
  out << Quoted(report.name) << ',' << n;
  Cell(out, Figure(report, d.AverageFlow));
  Cell(out, Figure(report, d.OverallDuty));
  Cell(out, Figure(report, d.AverageVer));
  Cell(out, Figure(report, d.YearlyCost));
  Cell(out, in_result(result, d.AirDensity));
  Cell(out, in_result(result, d.AtmPressure));
  for (int s = 1; s <= kMaxStages; ++s)
    Cell(out, in_result(s <= n, d.StageFlow[kDesignPressureLevel][s]));
  for (int s = 1; s <= kMaxStages; ++s) Cell(out, in_result(s <= n, d.StageVer[s]));
  for (int i = 1; i < kMaxStages; ++i) {
    Cell(out, in_result(i < n, d.BalanceTemp[i][i]));
    Cell(out, in_result(i < n, d.BalanceTemp[i][i + 1]));
  }
  for (int r = 1; r <= kMaxRanges; ++r) Cell(out, in_result(r < 2 * n, d.RangeProbability[r]));
  out << '\n';
}

}  // namespace barnvent
