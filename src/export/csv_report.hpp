// The CSV export of design results: one header line and one row per design,
// every figure at full double precision in its shortest exact form, an
// empty field for a figure without a value (a stage beyond the design's, an
// undefined figure). Lines end with LF; a design name that holds a comma, a
// quote or a line end is quoted.
//
// Columns: design, stages, average_flow, duty_factor, average_ver,
// yearly_cost, air_density (kg/m3), site_pressure (kPa), stage_flow_1..6
// (m3/s at 12.5 Pa), stage_ver_1..6 (m3/s per kW), balance_1_1,
// balance_1_2, balance_2_2, balance_2_3, ..., balance_5_5, balance_5_6 (C),
// probability_1..11.
#ifndef BARNVENT_EXPORT_CSV_REPORT_HPP_
#define BARNVENT_EXPORT_CSV_REPORT_HPP_

#include <ostream>

#include "export/design_report.hpp"
#include "text/units.hpp"

namespace barnvent {

// With `units` US, the figures that have a unit are converted (text/units.hpp)
// and their columns say so: average_flow_cfm, average_ver_cfm_per_w,
// air_density_lb_per_ft3, site_pressure_inhg, stage_flow_N_cfm,
// stage_ver_N_cfm_per_w, balance_I_J_f. The SI columns are named as above.
void WriteCsvHeader(std::ostream& out, UnitSystem units = UnitSystem::kSi);
void WriteCsvRow(const DesignReport& report, std::ostream& out, UnitSystem units = UnitSystem::kSi);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_CSV_REPORT_HPP_
