// Designs side by side: one row per input and per figure of the results
// screen, one value per design, and each figure's difference from the first
// design (absolute, and in % for the averages and the cost).
//
// Rows, in order: elevation, ua, fp, electricity_cost, heat a, b, c; the
// fans of each stage (stage_1 .. stage_6, as "2 c + 2 e"); set points 1..5;
// the location and its 15 bin hours; then the figures: stage air flows and
// VERs, balance temperatures, range probabilities, average flow, duty
// factor, average VER, yearly cost, air density and site pressure. A design
// without a stage, set point or range has no value in its row.
#ifndef BARNVENT_EXPORT_DESIGN_COMPARISON_HPP_
#define BARNVENT_EXPORT_DESIGN_COMPARISON_HPP_

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "export/design_report.hpp"

namespace barnvent {

struct ComparisonRow {
  std::string key;      // the CSV and JSON name: "ua", "stage_1", "yearly_cost"
  std::string label;    // the text and html label, with its unit
  bool figure = false;  // a result (true) or an input (false)
  // One entry per design: a number, or text for the inputs that are not
  // numbers (stage fans, location); empty text and no number for no value.
  std::vector<std::optional<double>> numbers;
  std::vector<std::string> texts;
  // How text and html write the numbers: decimals of the results screen's
  // format, or -1 for the shortest exact form (the inputs).
  int decimals = -1;
  bool percent = false;  // whether a % difference is given

  // True when every design has the same value.
  bool Same() const;
  // The difference of design i from design 0, when both have a number.
  std::optional<double> Difference(std::size_t i) const;
  // The difference in % of design 0's value; nothing when that value is 0.
  std::optional<double> Percent(std::size_t i) const;
};

// The rows of `reports` (at least one).
std::vector<ComparisonRow> CompareDesigns(const std::vector<DesignReport>& reports);

// Writers. `changes_only` leaves out the rows whose value is the same in
// every design.
//   text: a legend "Design N: name", then per row a line of the label (26
//     columns) and one 13-column value per design, and for figures that
//     differ a line "  change" with each design's difference from design 1
//     and, for the averages and the cost, a line "  change, %"; 80 columns
//     for up to three designs, wider with more, never wrapped;
//   csv: key, then value_1..value_N, difference_2..difference_N,
//     percent_2..percent_N; numbers in their shortest exact form;
//   json: {"designs": [names], "rows": [{"key", "figure", "values",
//     "differences", "percent"}]}, differences and percent from the second
//     design on, null where there is no value;
//   html: a page with the same table.
void WriteComparisonText(const std::vector<DesignReport>& reports, bool changes_only,
                         std::ostream& out);
void WriteComparisonCsv(const std::vector<DesignReport>& reports, bool changes_only,
                        std::ostream& out);
void WriteComparisonJson(const std::vector<DesignReport>& reports, bool changes_only,
                         std::ostream& out);
void WriteComparisonHtml(const std::vector<DesignReport>& reports, bool changes_only,
                         std::ostream& out);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_DESIGN_COMPARISON_HPP_
