// One design file evaluated for the reports: what it was called, its inputs,
// the record the program's own calculation filled from them, and the
// warnings on its results. The text, CSV and JSON writers all write from it,
// so that every format shows the same figures.
#ifndef BARNVENT_EXPORT_DESIGN_REPORT_HPP_
#define BARNVENT_EXPORT_DESIGN_REPORT_HPP_

#include <optional>
#include <string>
#include <vector>

#include "calc/season_warnings.hpp"
#include "data/design_data.hpp"
#include "design/design.hpp"

namespace barnvent {

struct DesignReport {
  std::string name;   // the design file as the user named it
  Design design;      // its inputs, complete
  DesignData record;  // EvaluateDesign(design): stage table and SeasonResult
  std::vector<SeasonWarning> warnings;
};

// Evaluates `design` (design/design_record.hpp) and gathers its warnings.
// REQUIRES: `design` complete and valid, as ParseDesign returns it.
DesignReport MakeDesignReport(std::string name, Design design);

// A figure of the results, or nothing where it has no value: a figure the
// calculation left undefined, any figure when there is no result, or a
// value that is not finite.
std::optional<double> Figure(const DesignReport& report, std::optional<double> value);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_DESIGN_REPORT_HPP_
