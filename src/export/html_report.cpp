/*
 * Writes one page with a section per design: inputs, results, warnings and two charts.
 * WriteHtmlReport drives it and hands both chart functions the design's running number, which
 * keeps chart ids apart on a page of several designs. TemperatureSpan gives both charts the same
 * temperature axis, so they can be compared by eye. The result tables and charts are made only
 * when the record has a result. Stages, set points and ranges count from 1 in the record, but from
 * 0 in the design's own lists.
 */
#include "export/html_report.hpp"

#include <algorithm>
#include <cmath>

#include "export/html_page.hpp"
#include "text/number_format.hpp"
#include "text/shortest_number.hpp"

namespace barnvent {

namespace {

// The unit of the temperatures, in UTF-8.
const std::string kDegreesC =
    "\xC2\xB0"
    "C";

// Puts kUndefinedFigure in the cell when there is no finite value, so that FormatReal gets real
// numbers only.
std::string Fixed(std::optional<double> value, int decimals) {
  if (!value || !std::isfinite(*value)) return std::string(kUndefinedFigure);
  return FormatReal(*value, 0, decimals);
}

// The outdoor temperatures both charts span: the bins of the location
// (bin 1 taken as wide as bin 2 below its upper bound) and every balance
// temperature and set point, a little room around them.
std::pair<double, double> TemperatureSpan(const DesignReport& report) {
  // Dereferenced without a test: the location must already hold its bins, as a complete design
  // does.
  const auto& high = *report.design.location.bin_high;
  // Upper bounds of -20 and -15 for the first two bins give a lower end of -25.
  double low = high[0] - (high[1] - high[0]);
  double top = high[kBins - 1];
  const DesignData& d = report.record;
  for (int i = 1; i < d.StageCount; ++i) {
    for (const double t : {d.BalanceTemp[i][i], d.BalanceTemp[i][i + 1], d.SetPoint[i]}) {
      // A NaN or infinite temperature must not reach the axis limits. The 2 degrees of room apply
      // to these temperatures and not to the bins: a set point of 31 with the last bin ending at
      // 32 moves the top to 33.
      if (std::isfinite(t)) {
        low = std::min(low, t - 2.0);
        top = std::max(top, t + 2.0);
      }
    }
  }
  return {low, top};
}

std::string InputsTable(const Design& design) {
  // Inputs are written in their shortest form rather than with fixed decimals, so that the table
  // shows them as precisely as they are held.
  std::vector<std::vector<std::string>> rows = {
      {"Elevation (m)", ShortestNumber(design.elevation)},
      {"UA (W/K)", ShortestNumber(design.ua)},
      {"FP (W/K)", ShortestNumber(design.fp)},
      {"Electricity cost ($/kWh)", ShortestNumber(design.electricity_cost)},
      {"Herd heat a + b t + c t\xC2\xB2 (W, t in \xC2\xB0"
       "C)",
       ShortestNumber(design.heat[0]) + ", " + ShortestNumber(design.heat[1]) + ", " +
           ShortestNumber(design.heat[2])},
  };
  for (std::size_t s = 0; s < design.stages.size(); ++s) {
    std::string fans;
    for (int k = 0; k < kModels; ++k) {
      const int count = design.stages[s].fans.at(static_cast<std::size_t>(k));
      // Models the stage does not use are left out: counts of 2, 0 and 1 read "2 × a, 1 × c".
      if (count == 0) continue;
      if (!fans.empty()) fans += ", ";
      fans += std::to_string(count) + " \xC3\x97 " + std::string(1, static_cast<char>('a' + k));
    }
    rows.push_back({"Stage " + std::to_string(s + 1) + " fans", fans.empty() ? "none" : fans});
  }
  for (std::size_t i = 0; i < design.set_points.size(); ++i) {
    // The literal is split after the degree sign because a hex escape takes in any hex digit that
    // follows, and C is one. Joining the pieces would change the character.
    rows.push_back({"Set point " + std::to_string(i + 1) +
                        " (\xC2\xB0"
                        "C)",
                    ShortestNumber(design.set_points[i])});
  }
  const DesignLocation& location = design.location;
  // Without a name, a city number above 0 is shown, as in "city 12"; otherwise the location reads
  // "own".
  std::string where = location.name.empty()
                          ? (location.city > 0 ? "city " + std::to_string(location.city) : "own")
                          : location.name;
  if (!location.source.empty()) where += " (" + location.source + ")";
  rows.push_back({"Location", where});
  std::vector<std::string> hours;
  for (const double h : *location.hours) hours.push_back(ShortestNumber(h));
  std::string joined;
  for (const std::string& h : hours) joined += (joined.empty() ? "" : " ") + h;
  rows.push_back({"Hours per bin, coldest first", joined});
  std::string fans_used;
  for (int k = 0; k < kModels; ++k) {
    // These are the fans' own data, whereas a stage's `fans` are counts. Both use the same index,
    // so the letter here matches the letter in the stage rows. A model without data gets no row.
    const auto& fan = design.fans.at(static_cast<std::size_t>(k));
    if (!fan) continue;
    rows.push_back({"Fan " + std::string(1, static_cast<char>('a' + k)) +
                        (fan->name.empty() ? "" : " (" + fan->name + ")") +
                        ": flow (m3/s) and VER (m3/s per kW) at 0, 12.5, 25 Pa",
                    ShortestNumber(fan->flow[0]) + ", " + ShortestNumber(fan->flow[1]) + ", " +
                        ShortestNumber(fan->flow[2]) + " / " + ShortestNumber(fan->ver[0]) + ", " +
                        ShortestNumber(fan->ver[1]) + ", " + ShortestNumber(fan->ver[2])});
  }
  return HtmlTable("", {"Input", "Value"}, rows);
}

std::string ResultTables(const DesignReport& report) {
  const DesignData& d = report.record;
  const int n = d.StageCount;
  std::vector<std::vector<std::string>> stages;
  for (int s = 1; s <= n; ++s) {
    stages.push_back({std::to_string(s), FormatReal(d.StageFlow[kDesignPressureLevel][s], 0, 2),
                      FormatReal(d.StageVer[s], 0, 3)});
  }
  std::string html = HtmlTable("Ventilation stages at 12.5 Pa",
                               {"Stage", "Air flow (m3/s)", "VER (m3/s per kW)"}, stages);
  std::vector<std::vector<std::string>> balance;
  // One row per set point, pairing the stage below it with the next one; a design of one stage
  // gets a table with headings and no rows.
  for (int i = 1; i < n; ++i) {
    balance.push_back({FormatReal(d.SetPoint[i], 0, 1), std::to_string(i),
                       FormatReal(d.BalanceTemp[i][i], 0, 2), std::to_string(i + 1),
                       FormatReal(d.BalanceTemp[i][i + 1], 0, 2)});
  }
  html += HtmlTable(
      "Set points and balance temperatures (\xC2\xB0"
      "C)",
      {"Set point", "Stage", "Balance", "Next stage", "Balance"}, balance);
  std::vector<std::vector<std::string>> ranges;
  // The edges between ranges, two per set point in stage order. Range r runs from bounds[r - 2] to
  // bounds[r - 1], so 3 stages give 4 edges for 5 ranges. RangeCount must not exceed 2 n - 1, or
  // the lookups below would pass the end.
  std::vector<double> bounds;
  for (int i = 1; i < n; ++i) {
    bounds.push_back(d.BalanceTemp[i][i]);
    bounds.push_back(d.BalanceTemp[i][i + 1]);
  }
  for (int r = 1; r <= d.RangeCount; ++r) {
    // The first and last ranges are open, so they take a word instead of an edge. With a single
    // range both words appear in one row.
    const std::string from =
        r == 1 ? "minimum" : FormatReal(bounds[static_cast<std::size_t>(r - 2)], 0, 2);
    const std::string to =
        r == d.RangeCount ? "maximum" : FormatReal(bounds[static_cast<std::size_t>(r - 1)], 0, 2);
    // Odd ranges are a stage running alone and even ones a switch between two: range 3 is stage 2,
    // range 4 is stages 2 and 3 switching.
    const std::string runs = r % 2 == 1 ? "stage " + std::to_string((r + 1) / 2)
                                        : "stages " + std::to_string(r / 2) + " and " +
                                              std::to_string(r / 2 + 1) + " switching";
    ranges.push_back({std::to_string(r), from, to, runs, FormatReal(d.RangeProbability[r], 0, 6)});
  }
  const std::string from_heading = "From (" + kDegreesC + ")";
  const std::string to_heading = "To (" + kDegreesC + ")";
  html += HtmlTable("Probabilities of outdoor air temperature ranges",
                    {"Range", from_heading, to_heading, "Ventilation", "Probability"}, ranges);
  // The first four figures can lack a value and go through Figure and Fixed; pressure and density
  // are plain numbers in the record.
  html += HtmlTable("Season results", {"Figure", "Value"},
                    {{"Average ventilation rate (m3/s)", Fixed(Figure(report, d.AverageFlow), 2)},
                     {"Duty factor", Fixed(Figure(report, d.OverallDuty), 4)},
                     {"Yearly cost to ventilate ($)", Fixed(Figure(report, d.YearlyCost), 2)},
                     {"Average VER (m3/s per kW)", Fixed(Figure(report, d.AverageVer), 2)},
                     {"Site pressure (kPa)", FormatReal(d.AtmPressure, 0, 3)},
                     {"Air density (kg/m3)", FormatReal(d.AirDensity, 0, 4)}});
  return html;
}

}  // namespace

Chart VentilationChart(const DesignReport& report, int n) {
  const DesignData& d = report.record;
  const int stages = d.StageCount;
  const auto [low, high] = TemperatureSpan(report);
  Chart chart;
  chart.id = "rate-" + std::to_string(n);
  chart.title = "Ventilation rate against outdoor temperature";
  chart.x = {
      "Outdoor temperature (\xC2\xB0"
      "C)",
      low, high};
  double top = 0.0;
  for (int s = 1; s <= stages; ++s) top = std::max(top, d.StageFlow[kDesignPressureLevel][s]);
  // A highest flow of 0 would leave the axis without height, so it then runs to 1.
  chart.y = {"Ventilation rate (m3/s)", 0.0, top > 0.0 ? top : 1.0};

  ChartLine rate{"ventilation rate", {}, 0};
  // Carries the start of the current stage's band from one turn to the next. With balance
  // temperatures 5 and 9 at set point 1, stage 1 ends at 5, the switching band covers 5 to 9 and
  // stage 2 starts at 9.
  double from = low;
  for (int s = 1; s <= stages; ++s) {
    const double flow = d.StageFlow[kDesignPressureLevel][s];
    // Stage s runs alone from the end of the switching range below it to the
    // start of the one above it.
    const double to = s < stages ? d.BalanceTemp[s][s] : high;
    chart.bands.push_back({from, to, "stage " + std::to_string(s), (s - 1) % 2, false});
    // Two points at the same flow make the stage level; the step to the next stage's first point
    // spans the switching range.
    rate.points.emplace_back(from, flow);
    rate.points.emplace_back(to, flow);
    if (s < stages) {
      chart.bands.push_back({d.BalanceTemp[s][s], d.BalanceTemp[s][s + 1], "", 0, true});
      from = d.BalanceTemp[s][s + 1];
    }
  }
  chart.lines.push_back(std::move(rate));
  // These samples have no extent of their own. Their last flag matches the bands pushed above,
  // false for a stage alone and true for switching, so the two places must change together.
  chart.band_legend = {{{0, 0, "", 0, false}, "a stage running alone"},
                       {{0, 0, "", 0, true}, "switching between two stages"}};
  for (int i = 1; i < stages; ++i) {
    chart.marks.push_back({d.SetPoint[i], "set point " + std::to_string(i) + ": " +
                                              FormatReal(d.SetPoint[i], 0, 1) +
                                              " \xC2\xB0"
                                              "C"});
  }
  // Says "indoor" because the marks stand on an axis of outdoor temperatures.
  chart.marks_label = "set points (indoor temperature)";
  return chart;
}

Chart BinHoursChart(const DesignReport& report, int n) {
  const DesignData& d = report.record;
  const auto& high = *report.design.location.bin_high;
  const auto& hours = *report.design.location.hours;
  const auto [low, top] = TemperatureSpan(report);
  Chart chart;
  chart.id = "bins-" + std::to_string(n);
  chart.title = "Hours per year in each outdoor temperature bin";
  chart.x = {
      "Outdoor temperature (\xC2\xB0"
      "C)",
      low, top};
  double most = 0.0;
  for (int b = 0; b < kBins; ++b) {
    // Bins hold upper bounds, so a bar starts where the one before it ends. The first borrows the
    // second's width exactly as TemperatureSpan does, which keeps it inside the axis: bounds of
    // -20, -15 and -10 start bars at -25, -20 and -15.
    const double from =
        b == 0 ? high[0] - (high[1] - high[0]) : high[static_cast<std::size_t>(b - 1)];
    chart.bars.push_back(
        {from, high[static_cast<std::size_t>(b)], hours[static_cast<std::size_t>(b)]});
    most = std::max(most, hours[static_cast<std::size_t>(b)]);
  }
  // As with the flows, a location with no hours at all still gets an axis of height 1.
  chart.y = {"Hours per year (h)", 0.0, most > 0.0 ? most : 1.0};
  chart.bars_label = "hours in the bin";
  for (int i = 1; i < d.StageCount; ++i) {
    // Both ends of the switching range are marked: set point 2 gives T2,2 and T2,3.
    for (const int j : {i, i + 1}) {
      chart.marks.push_back({d.BalanceTemp[i][j], "T" + std::to_string(i) + "," +
                                                      std::to_string(j) + " " +
                                                      FormatReal(d.BalanceTemp[i][j], 0, 2)});
    }
  }
  chart.marks_label =
      "balance temperatures (\xC2\xB0"
      "C)";
  return chart;
}

void WriteHtmlReport(const std::vector<DesignReport>& reports, std::ostream& out) {
  // The name is in the title only for a single design, which then needs no heading of its own
  // below. An empty list gives a page with a title and no sections.
  const std::string title =
      reports.size() == 1 ? "Ventilation design " + reports[0].name : "Ventilation designs";
  out << HtmlPageStart(title);
  int n = 0;
  for (const DesignReport& report : reports) {
    // Counts designs without results as well, so a chart's id follows the design's place in the
    // list: the third is rate-3 even when the second has no charts.
    ++n;
    out << "<section>\n";
    if (reports.size() > 1) out << HtmlHeading(2, "Design " + report.name);
    out << HtmlHeading(2, "Inputs") << InputsTable(report.design);
    out << HtmlHeading(2, "Results");
    if (report.record.HasResult) {
      out << ResultTables(report);
    } else {
      out << HtmlParagraph("No results: the calculation cannot evaluate this design.");
    }
    // Written whether or not there is a result.
    if (!report.warnings.empty()) {
      std::vector<std::string> texts;
      for (const SeasonWarning& warning : report.warnings) texts.push_back(warning.text);
      out << HtmlHeading(2, "Warnings") << HtmlList(texts);
    }
    // Tested a second time so that the warnings stand between the tables and the charts.
    if (report.record.HasResult) {
      out << HtmlHeading(2, "Charts");
      // The chart is markup already and goes in unescaped.
      out << "<figure>" << SvgChart(VentilationChart(report, n)) << "</figure>\n";
      out << "<figure>" << SvgChart(BinHoursChart(report, n)) << "</figure>\n";
    }
    out << "</section>\n";
  }
  out << HtmlPageEnd();
}

}  // namespace barnvent
