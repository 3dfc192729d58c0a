// The figures of an evaluated design as columns of a table, in the order of
// the csv export of `report`, from `stages` on: stages, average_flow,
// duty_factor, average_ver, yearly_cost, air_density (kg/m3), site_pressure
// (kPa), stage_flow_1..6 (m3/s at 12.5 Pa), stage_ver_1..6, balance_1_1,
// balance_1_2, balance_2_2, ..., balance_5_6, probability_1..11. A figure
// without a value (a stage beyond the design's, an undefined figure, or any
// figure of a design without results) is empty.
#ifndef BARNVENT_EXPORT_FIGURE_COLUMNS_HPP_
#define BARNVENT_EXPORT_FIGURE_COLUMNS_HPP_

#include <optional>
#include <string>
#include <vector>

#include "data/design_data.hpp"
#include "export/output_buffer.hpp"
#include "text/units.hpp"

namespace barnvent {

// The column names, in order.
const std::vector<std::string>& FigureColumnNames();

// The figures of `d`, in column order, in `units` (SI as the record holds
// them, to the last bit). `stages` is the stage count.
std::vector<std::optional<double>> FigureColumnValues(const DesignData& d,
                                                      UnitSystem units = UnitSystem::kSi);

// Appends the figures of `d` as CSV fields separated by commas (none before
// the first or after the last), numbers in their shortest round-trip form. Writes into `out`
// without building strings, for long runs of rows.
void AppendFigureFields(OutputBuffer& out, const DesignData& d, UnitSystem units = UnitSystem::kSi);

// Appends the results of `d` as the JSON object `report` writes:
// {"stage_flow": [...], "stage_ver": [...], "balance_temperatures":
// [[t11, t12], [t22, t23], ...], "range_probabilities": [...],
// "average_flow": x, "duty_factor": x, "average_ver": x, "yearly_cost": x,
// "air_density": x, "site_pressure": x}, one entry per stage, set point and
// range of the design, null for a figure without a value; `null` alone for
// a design without results.
void AppendJsonResults(OutputBuffer& out, const DesignData& d, UnitSystem units = UnitSystem::kSi);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_FIGURE_COLUMNS_HPP_
