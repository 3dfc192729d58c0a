// Fan tables: the figures of test laboratories and makers' sheets as a CSV
// file with a header line and one fan per row, in SI or in US units.
//
// Headers are read in any letter case and column order; columns with other
// headers are ignored.
//   name                                   the fan's name (may be empty)
//   SI: flow_0, flow_12.5, flow_25         air flow, m3/s, at 0, 12.5, 25 Pa
//       ver_0, ver_12.5, ver_25            VER, m3/s per kW
//       kw_0, kw_12.5, kw_25               power, kW, in place of a VER
//   US: cfm_0, cfm_0.05, cfm_0.10          air flow, cfm, at 0, 0.05, 0.10
//                                          in. of water
//       cfm_per_w_0, ..._0.05, ..._0.10    VER, cfm/W
//       watts_0, watts_0.05, watts_0.10    power, W, in place of a VER
// The pressure after the underscore is read as a number (cfm_0.1 is
// cfm_0.10). At each pressure the VER column is used when there is one, else
// VER = air flow / power.
#ifndef BARNVENT_FANS_FAN_TABLE_HPP_
#define BARNVENT_FANS_FAN_TABLE_HPP_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/one_based.hpp"
#include "text/units.hpp"

namespace barnvent {

// The plausible range of a fan's VER, m3/s per kW (about 2.1 to 85 cfm/W).
inline constexpr double kLowestVer = 1.0;
inline constexpr double kHighestVer = 40.0;

// One fan of a table, in SI, at the pressure levels 1 to 3.
struct ImportedFan {
  std::string name;
  Table<double, 1, 3> flow;  // m3/s
  Table<double, 1, 3> ver;   // m3/s per kW
  int line = 0;              // the table's line its row starts on
};

struct FanTable {
  UnitSystem units = UnitSystem::kSi;  // of the figures in the file
  std::vector<ImportedFan> fans;       // in the table's order
  int rows_left_out = 0;               // rows after the last one read
  int first_line_left_out = 0;         // line of the first of them
};

// Reads the fan table `bytes` (the whole file named `file`, see
// csv_reader.hpp). With no `row_limit` at most ten rows are allowed; with
// one, the first `row_limit` rows are read and the rest only counted.
// Throws FanDataError naming the file, line and column of the first fault:
// text that is not UTF-8 or not well-formed CSV; a header without a name
// column, without air flow columns of a unit this reads, without a flow or a
// VER or power column at some pressure, with a pressure it does not know, with
// one column twice, or with SI and US figure columns mixed; a table without
// fans or, without a row limit, with more than ten; in a row, a missing, empty,
// non-numeric, zero or negative figure, an air flow too small to be written
// with the fan file's two decimals, an air flow that rises with pressure, a
// VER below kLowestVer or above kHighestVer, or a name holding a line break or
// other control character.
FanTable ReadFanTable(std::string_view bytes, const std::string& file,
                      std::optional<int> row_limit = std::nullopt);

// A figure as the fan file holds it once written: rounded to two decimals.
double AsWrittenInFanFile(double value);

}  // namespace barnvent

#endif  // BARNVENT_FANS_FAN_TABLE_HPP_
