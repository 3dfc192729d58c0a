// The JSON export of design results (nlohmann-json): an array with one
// object per design,
//   {"design": name, "inputs": {the design as in its file},
//    "results": {"stage_flow": [...], "stage_ver": [...],
//                "balance_temperatures": [[t11, t12], [t22, t23], ...],
//                "range_probabilities": [...], "average_flow": x,
//                "duty_factor": x, "average_ver": x, "yearly_cost": x,
//                "air_density": x, "site_pressure": x},
//    "warnings": ["text", ...]}
// with null for a figure without a value. Numbers are written in their
// shortest exact form; keys in the order above. In US units the results'
// figures that have a unit are converted (text/units.hpp) and a "units"
// object follows "design":
//   {"system": "us", "inputs": "si", "air_flow": "cfm", "ver": "cfm/W",
//    "temperature": "°F", "air_density": "lb/ft3", "site_pressure": "inHg",
//    "yearly_cost": "$/year"}
// "inputs" stays the design as its file holds it, in SI. Without "units"
// every figure is SI.
#ifndef BARNVENT_EXPORT_JSON_REPORT_HPP_
#define BARNVENT_EXPORT_JSON_REPORT_HPP_

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "design/design.hpp"
#include "export/design_report.hpp"
#include "text/units.hpp"

namespace barnvent {

// The design as its file holds it: format, building, herd, fans, stage,
// thermostat, location, with the keys of the design file.
nlohmann::ordered_json DesignJson(const Design& design);

// The object of one design, as above.
nlohmann::ordered_json DesignReportJson(const DesignReport& report,
                                        UnitSystem units = UnitSystem::kSi);

// `value` as JSON text, two blanks per level, arrays of plain values on one
// line, every floating-point number in its shortest exact form (a value that
// is not finite as null).
std::string JsonText(const nlohmann::ordered_json& value);

// The JSON array of several reports, written one object at a time so that a
// long list is not held whole: Start, then Item for each report, then End.
class JsonReportWriter {
 public:
  explicit JsonReportWriter(std::ostream& out, UnitSystem units = UnitSystem::kSi)
      : out_(out), units_(units) {}
  void Item(const DesignReport& report);
  // Ends the array ("[]" when no item was written) with a line end.
  void End();

 private:
  std::ostream& out_;
  UnitSystem units_;
  bool any_ = false;
};

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_JSON_REPORT_HPP_
