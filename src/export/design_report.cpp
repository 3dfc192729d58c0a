/*
 * Evaluates a design and keeps its record beside the inputs, so that the writers share one
 * calculation.
 */
#include "export/design_report.hpp"

#include <cmath>
#include <utility>

#include "design/design_record.hpp"

namespace barnvent {

DesignReport MakeDesignReport(std::string name, Design design) {
  DesignReport report{std::move(name), std::move(design), {}, {}};
  // The parameter was moved from above, so the report's own design is evaluated.
  report.record = EvaluateDesign(report.design);
  report.warnings = SeasonWarnings(report.record);
  return report;
}

std::optional<double> Figure(const DesignReport& report, std::optional<double> value) {
  if (!report.record.HasResult || !value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

}  // namespace barnvent
