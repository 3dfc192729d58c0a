/*
 * Turns CSV records into fans in SI units, or throws at the first fault met. ReadFanTable has
 * HeaderReader find the columns in the first record and settle the unit system; the resulting
 * Layout then tells RowReader where the figures stand in the rows it reads. Cells are checked as
 * the table gives them, then flows and VERs are converted and checked again in SI. Both readers
 * hold references to what they are given, so the records, layout and file name must outlive them.
 */
#include "fans/fan_table.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "data/file_field.hpp"
#include "fans/csv_reader.hpp"
#include "fans/fan_data_error.hpp"
#include "text/number_format.hpp"
#include "text/number_token.hpp"

namespace barnvent {
namespace {

constexpr int kLevels = 3;
constexpr int kMostFans = 10;

// The order matters: a value's number is the first index into the arrays of Layout.
enum class Figure { kFlow, kVer, kPower };

// One kind of figure column: its header before the pressure, its unit system
// and what it holds.
struct ColumnFamily {
  std::string_view prefix;
  UnitSystem units;
  Figure figure;
};

// Longest prefix first, so that cfm_per_w_0 is not taken for a cfm column.
constexpr std::array<ColumnFamily, 6> kFamilies = {{
    {"cfm_per_w", UnitSystem::kUs, Figure::kVer},
    {"watts", UnitSystem::kUs, Figure::kPower},
    {"cfm", UnitSystem::kUs, Figure::kFlow},
    {"flow", UnitSystem::kSi, Figure::kFlow},
    {"ver", UnitSystem::kSi, Figure::kVer},
    {"kw", UnitSystem::kSi, Figure::kPower},
}};

// The three pressures of a unit system as headers write them, and as numbers.
struct Pressures {
  // `text` serves messages only; headers are matched through `value`, so the two must list the
  // same pressures in the same order.
  std::array<std::string_view, kLevels> text;
  std::array<double, kLevels> value;
  std::string_view unit;
};

Pressures PressuresOf(UnitSystem units) {
  if (units == UnitSystem::kUs) return {{"0", "0.05", "0.10"}, {0.0, 0.05, 0.10}, "in. w.c."};
  return {{"0", "12.5", "25"}, {0.0, 12.5, 25.0}, "Pa"};
}

std::string ColumnName(const ColumnFamily& family, int level) {
  return std::string(family.prefix) + "_" +
         std::string(PressuresOf(family.units).text[static_cast<std::size_t>(level - 1)]);
}

const ColumnFamily& FamilyOf(UnitSystem units, Figure figure) {
  for (const ColumnFamily& family : kFamilies) {
    if (family.units == units && family.figure == figure) return family;
  }
  return kFamilies.front();
}

// Drops blanks and tabs only, so a line break at either end of a name survives for the control
// character check in RowReader::Read.
std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::string Lowered(std::string text) {
  // tolower is undefined for negative char values, which bytes of UTF-8 text beyond ASCII can be;
  // hence the cast.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// A worked-out figure as a message shows it.
std::string Shown(double value) { return FormatReal(value, 0, 2); }

// Where each column the table needs stands in a row (field index), found
// from the header.
struct Layout {
  UnitSystem units = UnitSystem::kSi;
  // -1 marks a column the header does not have, here and in `figure` once HeaderReader has filled
  // it.
  int name = -1;
  std::array<std::array<int, kLevels>, 3> figure{};  // [Figure][level - 1]
  // The headers as the file writes them, trimmed, so that messages quote what the user sees.
  std::array<std::array<std::string, kLevels>, 3> header;
};

class HeaderReader {
 public:
  HeaderReader(const CsvRecord& header, const std::string& file) : header_(header), file_(file) {
    for (auto& row : layout_.figure) row.fill(-1);
  }

  // Goes over all columns first, then checks the set as a whole: mixed units, no known unit, no
  // name column, and last the figures at each level. A repeated column or unknown pressure is
  // thrown during the first pass and so comes before any of these.
  Layout Read() {
    std::optional<std::size_t> first_si;
    std::optional<std::size_t> first_us;
    for (std::size_t i = 0; i < header_.fields.size(); ++i) {
      const std::string text = Lowered(Trimmed(header_.fields[i].text));
      if (text == "name") {
        Claim(layout_.name, i, text);
        continue;
      }
      const std::optional<Match> match = MatchFigureColumn(text, i);
      if (!match) continue;
      std::optional<std::size_t>& first =
          match->family->units == UnitSystem::kSi ? first_si : first_us;
      if (!first) first = i;
      Claim(layout_.figure[static_cast<std::size_t>(match->family->figure)]
                          [static_cast<std::size_t>(match->level - 1)],
            i, text);
      layout_.header[static_cast<std::size_t>(match->family->figure)]
                    [static_cast<std::size_t>(match->level - 1)] = Trimmed(header_.fields[i].text);
    }
    if (first_si && first_us) {
      const std::size_t later = std::max(*first_si, *first_us);
      const std::size_t earlier = std::min(*first_si, *first_us);
      Fail(later,
           "column " + Quoted(Trimmed(header_.fields[later].text)) +
               " is in other units than column " + Quoted(Trimmed(header_.fields[earlier].text)) +
               "; a table is all SI (flow_, ver_, kw_) or all US (cfm_, cfm_per_w_, watts_)");
    }
    layout_.units = first_us ? UnitSystem::kUs : UnitSystem::kSi;
    // This has to come before RequireLevel: without figure columns `units` falls back to SI, and a
    // header with m3h_0 would be reported as lacking flow_0 instead of having an unknown unit.
    if (!first_si && !first_us) RefuseUnknownUnits();
    if (layout_.name < 0) Fail(0, "the header has no name column", true);
    for (int level = 1; level <= kLevels; ++level) RequireLevel(level);
    return layout_;
  }

 private:
  struct Match {
    const ColumnFamily* family;
    int level;
  };

  // The figure column `text` names, nothing for a column to ignore. A known
  // prefix followed by a pressure it does not have is refused.
  std::optional<Match> MatchFigureColumn(const std::string& text, std::size_t i) {
    for (const ColumnFamily& family : kFamilies) {
      const std::string prefix = std::string(family.prefix) + "_";
      if (text.rfind(prefix, 0) != 0) continue;
      const std::optional<double> pressure =
          ParseReal(std::string_view(text).substr(prefix.size()));
      if (!pressure) continue;
      const Pressures pressures = PressuresOf(family.units);
      for (int level = 1; level <= kLevels; ++level) {
        // Exact comparison works because equal decimals parse to the same double: cfm_0.1 gives
        // 0.1, which is 0.10. Nothing near it passes, so cfm_0.11 goes on to the refusal below.
        if (*pressure == pressures.value[static_cast<std::size_t>(level - 1)]) {
          return Match{&family, level};
        }
      }
      Fail(i, "unknown pressure in column header " + Quoted(Trimmed(header_.fields[i].text)) +
                  ": " + std::string(family.prefix) + " columns are " + ColumnName(family, 1) +
                  ", " + ColumnName(family, 2) + " and " + ColumnName(family, 3));
    }
    return std::nullopt;
  }

  // No column holds air flows in a unit this reads: name the first header
  // that looks like a figure at a pressure, as in m3h_0 or lps_12.5.
  [[noreturn]] void RefuseUnknownUnits() {
    const std::string expected =
        "; air flows are flow_0, flow_12.5, flow_25 (m3/s) or cfm_0, cfm_0.05, cfm_0.10 (cfm)";
    for (std::size_t i = 0; i < header_.fields.size(); ++i) {
      const std::string text = Lowered(Trimmed(header_.fields[i].text));
      // The last underscore parts unit from pressure, so "m3_h_0" yields the unit "m3_h".
      const std::size_t underscore = text.rfind('_');
      if (underscore == std::string::npos || underscore == 0) continue;
      if (!ParseReal(std::string_view(text).substr(underscore + 1))) continue;
      Fail(i, "unknown unit " + Quoted(text.substr(0, underscore)) + " in column header " +
                  Quoted(Trimmed(header_.fields[i].text)) + expected);
    }
    Fail(0, "the header names no air flow columns" + expected, true);
  }

  // Air flow is required, while VER and power stand in for each other level by level: ver_0 with
  // kw_12.5 and kw_25 is complete.
  void RequireLevel(int level) {
    const auto at = static_cast<std::size_t>(level - 1);
    const ColumnFamily& flow = FamilyOf(layout_.units, Figure::kFlow);
    if (layout_.figure[static_cast<std::size_t>(Figure::kFlow)][at] < 0) {
      Fail(0, "the header has no column " + ColumnName(flow, level), true);
    }
    if (layout_.figure[static_cast<std::size_t>(Figure::kVer)][at] < 0 &&
        layout_.figure[static_cast<std::size_t>(Figure::kPower)][at] < 0) {
      Fail(0,
           "the header has no column " + ColumnName(FamilyOf(layout_.units, Figure::kVer), level) +
               " (or " + ColumnName(FamilyOf(layout_.units, Figure::kPower), level) + ")",
           true);
    }
  }

  // A slot is free while negative. Figure columns are claimed by meaning, so cfm_0.1 and cfm_0.10
  // want the same slot and count as a repeat; the message counts columns from 1.
  void Claim(int& slot, std::size_t i, const std::string& text) {
    if (slot >= 0) {
      Fail(i, "column " + Quoted(text) + " appears twice (columns " + std::to_string(slot + 1) +
                  " and " + std::to_string(i + 1) + ")");
    }
    slot = static_cast<int>(i);
  }

  // Field `i` of the header, or, with `whole_line`, the header's start.
  [[noreturn]] void Fail(std::size_t i, const std::string& message, bool whole_line = false) {
    if (whole_line) throw FanDataError(file_, header_.line, 1, message);
    const CsvField& field = header_.fields[i];
    throw FanDataError(file_, field.line, field.column, message);
  }

  const CsvRecord& header_;
  const std::string& file_;
  Layout layout_;
};

class RowReader {
 public:
  RowReader(const Layout& layout, const std::string& file) : layout_(layout), file_(file) {}

  // Works through the levels in pressure order and, at each, the air flow before the VER, since
  // the rise check needs the previous level and a worked-out VER needs the flow. With several
  // faults in a row, the one met first in this order is reported, whatever the column order.
  ImportedFan Read(const CsvRecord& row) {
    ImportedFan fan;
    fan.line = row.line;
    // A row too short to reach the name column leaves the name empty, which is allowed.
    if (const CsvField* name = Field(row, layout_.name)) {
      fan.name = Trimmed(name->text);
      // Bytes from 128 up belong to UTF-8 characters and pass; the cast keeps them from comparing
      // as negative. A line break in a name would shift the names after it in the names file,
      // which has one line per model.
      const bool control = std::any_of(fan.name.begin(), fan.name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 32 || c == 127;
      });
      if (control) {
        Fail(*name, "a fan's name cannot hold a line break or other control character");
      }
    }
    const std::string model = fan.name.empty() ? "this fan" : Quoted(fan.name);
    const UnitSystem units = layout_.units;
    const Pressures pressures = PressuresOf(units);
    std::array<const CsvField*, kLevels> flow_fields{};
    for (int level = 1; level <= kLevels; ++level) {
      const auto at = static_cast<std::size_t>(level - 1);
      const Cell flow = ReadCell(row, Figure::kFlow, level, "air flow");
      flow_fields[at] = flow.field;
      fan.flow[level] = FromUnits(Quantity::kAirFlow, units, flow.value);
      // A positive flow can still vanish when written: 0.004 m3/s becomes 0.00. The rounded value
      // decides here, but the fan keeps the unrounded one.
      if (AsWrittenInFanFile(fan.flow[level]) <= 0.0) {
        Fail(*flow.field, "air flow " + Trimmed(flow.field->text) + " " +
                              std::string(UnitLabel(Quantity::kAirFlow, units)) +
                              " is 0.00 m3/s in the fan file's two decimals");
      }
      if (level > 1 && fan.flow[level] > fan.flow[level - 1]) {
        Fail(*flow.field, "the air flow of " + model + " rises with pressure, from " +
                              Trimmed(flow_fields[at - 1]->text) + " at " +
                              std::string(pressures.text[at - 1]) + " to " +
                              Trimmed(flow.field->text) + " at " + std::string(pressures.text[at]) +
                              " " + std::string(pressures.unit) + "; are the columns swapped?");
      }
      double ver = 0.0;
      const CsvField* ver_field = nullptr;
      std::string source;
      // When both columns exist the power cell is not read, so it may even be blank.
      if (Index(Figure::kVer, level) >= 0) {
        const Cell cell = ReadCell(row, Figure::kVer, level, "VER");
        ver = cell.value;
        ver_field = cell.field;
      } else {
        const Cell power = ReadCell(row, Figure::kPower, level, "power");
        // ReadCell has refused 0, so the division is defined. It is done in the table's own units
        // and gives a VER in those units: 10000 cfm / 500 W = 20 cfm/W, about 9.4 m3/s per kW once
        // converted.
        ver = flow.value / power.value;
        ver_field = power.field;
        source = " from " + Trimmed(flow.field->text) + " " +
                 std::string(UnitLabel(Quantity::kAirFlow, units)) + " and " +
                 Trimmed(power.field->text) + (units == UnitSystem::kUs ? " W" : " kW");
      }
      fan.ver[level] = FromUnits(Quantity::kVer, units, ver);
      const std::string shown = source.empty() ? Trimmed(ver_field->text) : Shown(ver);
      CheckVer(*ver_field, "VER " + shown + " " + std::string(UnitLabel(Quantity::kVer, units)),
               source, fan.ver[level]);
    }
    return fan;
  }

 private:
  struct Cell {
    const CsvField* field;
    double value;
  };

  int Index(Figure figure, int level) const {
    return layout_.figure[static_cast<std::size_t>(figure)][static_cast<std::size_t>(level - 1)];
  }

  const std::string& Header(Figure figure, int level) const {
    return layout_.header[static_cast<std::size_t>(figure)][static_cast<std::size_t>(level - 1)];
  }

  // Null stands for both a column the header lacks (-1) and a row that ends before it.
  static const CsvField* Field(const CsvRecord& row, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= row.fields.size()) return nullptr;
    return &row.fields[static_cast<std::size_t>(index)];
  }

  // A positive figure of the row's column for `figure` at `level`.
  Cell ReadCell(const CsvRecord& row, Figure figure, int level, const std::string& what) {
    const std::string column = "column " + Header(figure, level);
    const CsvField* field = Field(row, Index(figure, level));
    // RequireLevel has made sure the column exists, so null can only mean a short row; with no
    // cell to point at, the place named is the row's end.
    if (field == nullptr) {
      throw FanDataError(file_, row.end_line, row.end_column, "the row ends before " + column);
    }
    const std::string text = Trimmed(field->text);
    if (text.empty()) Fail(*field, "no " + what + " in " + column);
    const std::optional<double> value = ParseReal(text);
    if (!value) Fail(*field, "not a number: " + Quoted(text) + " in " + column);
    if (*value < 0.0) Fail(*field, "negative " + what + " " + text + " in " + column);
    if (*value == 0.0) Fail(*field, what + " of 0 in " + column);
    return {field, *value};
  }

  // `ver_text` is the VER as the table gives it, `source` how it was worked
  // out when the table gives power instead.
  void CheckVer(const CsvField& field, const std::string& ver_text, const std::string& source,
                double si_ver) {
    const UnitSystem units = layout_.units;
    const auto limit = [&](double si) {
      std::string text = Shown(si) + " m3/s per kW";
      if (units == UnitSystem::kUs) {
        text += ", " + Shown(ToUnits(Quantity::kVer, units, si)) + " cfm/W";
      }
      return text;
    };
    const std::string si_text =
        (units == UnitSystem::kUs ? " (" + Shown(si_ver) + " m3/s per kW)" : std::string()) +
        source;
    // The limits themselves pass. The SI value is tested whatever the table's units: 2 cfm/W is
    // about 0.94 m3/s per kW and so falls below kLowestVer.
    if (si_ver > kHighestVer) {
      Fail(field, ver_text + si_text + " is implausibly high (above " + limit(kHighestVer) + ")");
    }
    if (si_ver < kLowestVer) {
      Fail(field, ver_text + si_text + " is implausibly low (below " + limit(kLowestVer) + ")");
    }
  }

  [[noreturn]] void Fail(const CsvField& field, const std::string& message) {
    throw FanDataError(file_, field.line, field.column, message);
  }

  const Layout& layout_;
  const std::string& file_;
};

}  // namespace

// Writes the value as text and reads it back, so that the result carries the rounding of the
// written field. Text that does not parse back counts as 0.0, which the air flow check refuses.
double AsWrittenInFanFile(double value) {
  return ParseReal(Trimmed(FormatFileField(value, 8, 2))).value_or(0.0);
}

FanTable ReadFanTable(std::string_view bytes, const std::string& file,
                      std::optional<int> row_limit) {
  const std::vector<CsvRecord> records = ReadCsv(bytes, file);
  if (records.empty()) throw FanDataError(file, 1, 1, "the file holds no header line");
  const Layout layout = HeaderReader(records.front(), file).Read();
  FanTable table;
  table.units = layout.units;
  // The header is records[0], so fan n is records[n]; the indices below rest on that.
  const std::size_t rows = records.size() - 1;
  if (rows == 0) {
    throw FanDataError(file, records.front().end_line + 1, 1, "the table holds no fans");
  }
  std::size_t wanted = rows;
  if (row_limit) {
    // A negative limit becomes 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    wanted = std::min(rows, static_cast<std::size_t>(std::max(*row_limit, 0)));
  } else if (rows > kMostFans) {
    // Index 11 is the eleventh fan, the first one too many.
    throw FanDataError(file, records[kMostFans + 1].line, 1,
                       "the table holds " + std::to_string(rows) +
                           " fans, the catalogue ten (a to j); --into picks the letters that the "
                           "first rows take");
  }
  RowReader reader(layout, file);
  for (std::size_t i = 1; i <= wanted; ++i) table.fans.push_back(reader.Read(records[i]));
  table.rows_left_out = static_cast<int>(rows - wanted);
  // With 12 rows and a limit of 8, 4 rows are left out and records[9], the ninth fan, gives the
  // line. Rows left out do not go through RowReader, so faults in their figures are not reported.
  if (table.rows_left_out > 0) table.first_line_left_out = records[wanted + 1].line;
  return table;
}

}  // namespace barnvent
