/*
 * Lines up the inputs and results of several designs row by row, measures each design against the
 * first, and writes the table as text, CSV, JSON or HTML. CompareDesigns gathers the rows in SI
 * units through RowMaker and has InUnits convert them in place when other units are asked for;
 * each writer then starts from that table and picks its rows with Shown. A row holds one number
 * slot and one text slot per design, in the order of the reports, and the code indexes both by
 * design. Row keys also steer unit conversion and the mark for a missing stage, so renaming one
 * can change the output.
 */
#include "export/design_comparison.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "export/html_page.hpp"
#include "export/json_text.hpp"
#include "export/output_buffer.hpp"
#include "text/number_format.hpp"
#include "text/shortest_number.hpp"

namespace barnvent {

namespace {

constexpr int kLabelWidth = 26;
// The least width of a value column; WriteComparisonText widens it when a value needs more.
constexpr int kValueWidth = 13;

// `s` counts from 0. A stage of two c and two e fans reads "2c 2e". An empty result means that the
// design has no such stage, which ValueText shows as "-", while a stage without fans reads "none".
std::string StageFans(const Design& design, std::size_t s) {
  if (s >= design.stages.size()) return {};
  std::string fans;
  for (int k = 0; k < kModels; ++k) {
    const int count = design.stages[s].fans.at(static_cast<std::size_t>(k));
    if (count == 0) continue;
    if (!fans.empty()) fans += " ";
    fans += std::to_string(count) + std::string(1, static_cast<char>('a' + k));
  }
  return fans.empty() ? "none" : fans;
}

std::string LocationText(const Design& design) {
  const DesignLocation& location = design.location;
  std::string text = location.name;
  // An unnamed location reads "city 4" or "own"; the source, if there is one, follows in brackets.
  if (text.empty()) text = location.city > 0 ? "city " + std::to_string(location.city) : "own";
  if (!location.source.empty()) text += " (" + location.source + ")";
  return text;
}

// Collects rows in the order of the calls, which is the order they are shown in. It keeps a
// reference to the reports, so they must outlive it.
class RowMaker {
 public:
  explicit RowMaker(const std::vector<DesignReport>& reports) : reports_(reports) {}

  // Adds a row of numbers by calling `value` once for each report, in order; it may return a
  // double or an optional one. Results pass through Figure, inputs are taken as they are. Negative
  // `decimals` ask for the shortest exact form. An empty text is added beside each number to keep
  // the two lists equally long.
  template <typename Value>
  void Number(std::string key, std::string label, bool figure, int decimals, bool percent,
              Value value) {
    ComparisonRow row;
    row.key = std::move(key);
    row.label = std::move(label);
    row.figure = figure;
    row.decimals = decimals;
    row.percent = percent;
    for (const DesignReport& report : reports_) {
      std::optional<double> v = value(report);
      if (figure) v = Figure(report, v);
      row.numbers.push_back(v);
      row.texts.emplace_back();
    }
    rows_.push_back(std::move(row));
  }

  // The counterpart of Number: each design gets a text and an empty number, so differences and
  // percentages of such a row have no value.
  template <typename Value>
  void Text(std::string key, std::string label, Value value) {
    ComparisonRow row;
    row.key = std::move(key);
    row.label = std::move(label);
    for (const DesignReport& report : reports_) {
      row.numbers.emplace_back();
      row.texts.push_back(value(report));
    }
    rows_.push_back(std::move(row));
  }

  // Moves the rows out, so it has to be the last call on the maker.
  std::vector<ComparisonRow> Take() { return std::move(rows_); }

 private:
  const std::vector<DesignReport>& reports_;
  std::vector<ComparisonRow> rows_;
};

// The most stages, set points and ranges any of the designs has.
int MostStages(const std::vector<DesignReport>& reports) {
  // Stays 0 when there are no reports, and the stage, set point and range loops of CompareDesigns
  // then do not run.
  int most = 0;
  for (const DesignReport& report : reports) {
    most = std::max(most, static_cast<int>(report.design.stages.size()));
  }
  return most;
}

std::string NumberText(const ComparisonRow& row, std::optional<double> value, bool sign = false) {
  if (!value) return std::string(kUndefinedFigure);
  std::string text =
      row.decimals < 0 ? ShortestNumber(*value) : FormatReal(*value, 0, row.decimals);
  // Only the plus has to be added, as a negative number brings its own sign. A difference of zero
  // reads as "+" and zero.
  if (sign && *value >= 0.0) text = "+" + text;
  return text;
}

std::string ValueText(const ComparisonRow& row, std::size_t i) {
  // Text wins when there is no number. A stage row without text belongs to a design with fewer
  // stages and reads "-". The rows stage_flow_ and stage_ver_ share the key prefix, but they are
  // figures and so go on to NumberText, which gives a missing value the mark for an undefined
  // figure.
  if (!row.numbers[i] && !row.texts[i].empty()) return row.texts[i];
  if (!row.numbers[i] && row.texts[i].empty() && !row.figure && row.decimals < 0 &&
      row.key.starts_with("stage_")) {
    return "-";
  }
  return NumberText(row, row.numbers[i]);
}

std::string PercentText(std::optional<double> percent) {
  if (!percent) return std::string(kUndefinedFigure);
  // 5 reads "+5.00%" and -2.5 reads "-2.50%".
  return (*percent >= 0.0 ? "+" : "") + FormatReal(*percent, 0, 2) + "%";
}

// The pointers lead into `rows`, so the vector must stay alive and unchanged while they are used;
// each writer keeps it in a local variable for that reason.
std::vector<const ComparisonRow*> Shown(const std::vector<ComparisonRow>& rows, bool changes_only) {
  std::vector<const ComparisonRow*> shown;
  for (const ComparisonRow& row : rows) {
    if (!changes_only || !row.Same()) shown.push_back(&row);
  }
  return shown;
}

// The kind of figure of a row, by its key; nothing for rows without a unit.
std::optional<Quantity> QuantityOf(std::string_view key) {
  // A new row with a unit needs its key here, or it keeps its SI value and label in US output. The
  // heat rows are missing on purpose, since InUnits treats them before it asks.
  if (key == "elevation") return Quantity::kElevation;
  if (key == "ua" || key == "fp") return Quantity::kHeatLossFactor;
  if (key.starts_with("set_point_") || key.starts_with("balance_")) return Quantity::kTemperature;
  if (key.starts_with("stage_flow_") || key == "average_flow") return Quantity::kAirFlow;
  if (key.starts_with("stage_ver_") || key == "average_ver") return Quantity::kVer;
  if (key == "air_density") return Quantity::kAirDensity;
  if (key == "site_pressure") return Quantity::kAtmPressure;
  return std::nullopt;
}

// Turns the SI rows into `units`: each number converted, each label ending
// in its new unit, the three heat coefficients converted together.
void InUnits(std::vector<ComparisonRow>& rows, const std::vector<DesignReport>& reports,
             UnitSystem units) {
  const std::array<std::string_view, 3> heat_labels = HeatCoefficientLabels(units);
  for (ComparisonRow& row : rows) {
    // Exactly heat_a, heat_b and heat_c: five characters and the letter, which gives the index 0
    // to 2.
    if (row.key.size() == 6 && row.key.starts_with("heat_")) {
      const auto h = static_cast<std::size_t>(row.key[5] - 'a');
      for (std::size_t i = 0; i < reports.size(); ++i) {
        const auto& si = reports[i].design.heat;
        // Moving the zero of the temperature scale mixes the coefficients, so one alone cannot be
        // converted. With 1200, -15 and 0.2, the heat at 0 F (-17.78 C) is 1200 + 266.7 + 63.2 =
        // 1529.9 W, which is the constant term in Fahrenheit before any change of the power unit.
        // A row holds only one of the three, so all are read from the reports, which must be those
        // the rows were made from.
        const HeatCoefficients in = HeatCoefficientsIn(units, {si[0], si[1], si[2]});
        row.numbers[i] = h == 0 ? in.a : h == 1 ? in.b : in.c;
      }
      row.label = "Heat " + std::string(1, row.key[5]) + ", " + std::string(heat_labels.at(h));
      // Converted inputs have no short exact form worth showing.
      row.decimals = h == 2 ? 6 : 3;
      continue;
    }
    const std::optional<Quantity> quantity = QuantityOf(row.key);
    if (!quantity) continue;
    for (std::optional<double>& number : row.numbers) {
      if (number) number = ToUnits(*quantity, units, *number);
    }
    // Replaces what follows the last ", " with the new unit: "Balance T1,2, C" keeps "Balance
    // T1,2, ". Each label whose key QuantityOf knows must therefore end in a comma, a space and
    // its unit.
    row.label =
        row.label.substr(0, row.label.rfind(", ") + 2) + std::string(UnitLabel(*quantity, units));
    // Inputs were set to the shortest exact form, which a conversion would turn into a long row of
    // digits; results keep the decimals they have.
    if (!row.figure) row.decimals = 3;
  }
}

}  // namespace

// Compares exactly, before any rounding, so two designs can differ in a row that shows the same
// digits. Two missing values count as equal, and a missing one differs from a number. With a
// single design every row is the same, so showing only changes leaves no rows.
bool ComparisonRow::Same() const {
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    if (numbers[i] != numbers[0] || texts[i] != texts[0]) return false;
  }
  return true;
}

// Measured from the first design, so index 0 gives zero where there is a number. If either side is
// missing there is no difference.
std::optional<double> ComparisonRow::Difference(std::size_t i) const {
  if (!numbers[0] || !numbers[i]) return std::nullopt;
  return *numbers[i] - *numbers[0];
}

std::optional<double> ComparisonRow::Percent(std::size_t i) const {
  const std::optional<double> difference = Difference(i);
  // Without a difference the first number may be missing too, so that test has to come before the
  // number is read. A base of zero has no percentage.
  if (!difference || *numbers[0] == 0.0) return std::nullopt;
  // Dividing by the size of the base keeps the sign of the change: from -4 to -2 is +2 and gives
  // +50%, not -50%.
  return *difference / std::fabs(*numbers[0]) * 100.0;
}

// Builds all rows in SI units, inputs first and results after them; WriteComparisonText relies on
// that order for its single "Results" heading. Rows that depend on the number of stages are made
// for the design with the most, and the other designs get empty slots there.
std::vector<ComparisonRow> CompareDesigns(const std::vector<DesignReport>& reports,
                                          UnitSystem units) {
  RowMaker rows(reports);
  // An input row: not a result, shown in its shortest exact form, with no percentage.
  const auto input = [&](const char* key, const char* label, auto value) {
    rows.Number(key, label, false, -1, false, value);
  };
  input("elevation", "Elevation, m", [](const DesignReport& r) { return r.design.elevation; });
  input("ua", "UA, W/K", [](const DesignReport& r) { return r.design.ua; });
  input("fp", "FP, W/K", [](const DesignReport& r) { return r.design.fp; });
  input("electricity_cost", "Electricity cost, $/kWh",
        [](const DesignReport& r) { return r.design.electricity_cost; });
  const char* heat_labels[] = {"Heat a, W", "Heat b, W/C", "Heat c, W/C2"};
  for (std::size_t h = 0; h < 3; ++h) {
    rows.Number(std::string("heat_") + static_cast<char>('a' + h), heat_labels[h], false, -1, false,
                [h](const DesignReport& r) { return r.design.heat.at(h); });
  }
  const int stages = MostStages(reports);
  for (int s = 1; s <= stages; ++s) {
    rows.Text("stage_" + std::to_string(s), "Stage " + std::to_string(s) + " fans",
              [s](const DesignReport& r) {
                return StageFans(r.design, static_cast<std::size_t>(s - 1));
              });
  }
  // The names of the models the designs use, where any design names one.
  for (std::size_t k = 0; k < static_cast<std::size_t>(kModels); ++k) {
    // A model gets a name row as soon as one design names it; designs that lack the model or its
    // name have an empty text there. `k` counts from 0, whereas ModelLetter is called with numbers
    // from 1.
    const bool named = std::any_of(reports.begin(), reports.end(), [k](const DesignReport& r) {
      return r.design.fans.at(k) && !r.design.fans.at(k)->name.empty();
    });
    if (!named) continue;
    const char letter = ModelLetter(static_cast<int>(k) + 1);
    rows.Text(std::string("fan_") + letter + "_name", std::string("Model ") + letter + " name",
              [k](const DesignReport& r) {
                const std::optional<DesignFan>& fan = r.design.fans.at(k);
                return fan ? fan->name : std::string();
              });
  }
  for (int i = 1; i < stages; ++i) {
    // The temporary strings live until the call ends, and Number takes copies as std::string, so
    // no pointer outlasts its text.
    input(("set_point_" + std::to_string(i)).c_str(),
          ("Set point " + std::to_string(i) + ", C").c_str(),
          [i](const DesignReport& r) -> std::optional<double> {
            const auto& points = r.design.set_points;
            // Set point i is element i - 1; a design of 3 stages has two, so i = 3 gives no value.
            if (static_cast<std::size_t>(i) > points.size()) return std::nullopt;
            return points[static_cast<std::size_t>(i - 1)];
          });
  }
  rows.Text("location", "Location", [](const DesignReport& r) { return LocationText(r.design); });
  for (int b = 1; b <= kBins; ++b) {
    input(("hours_" + std::to_string(b)).c_str(), ("Hours in bin " + std::to_string(b)).c_str(),
          [b](const DesignReport& r) -> std::optional<double> {
            // The optional is read without a test, so each design must have its hours filled in
            // before it is compared.
            return r.design.location.hours->at(static_cast<std::size_t>(b - 1));
          });
  }

  // Wraps a getter so that a design with fewer stages gives no value instead of an unused slot of
  // its record. The limit is the record's StageCount, so the reports must hold evaluated records.
  const auto stage_value = [](int s, auto get) {
    return [s, get](const DesignReport& r) -> std::optional<double> {
      if (s > r.record.StageCount) return std::nullopt;
      return get(r.record, s);
    };
  };
  for (int s = 1; s <= stages; ++s) {
    rows.Number("stage_flow_" + std::to_string(s), "Stage " + std::to_string(s) + " flow, m3/s",
                true, 2, false, stage_value(s, [](const DesignData& d, int j) {
                  return d.StageFlow[kDesignPressureLevel][j];
                }));
  }
  for (int s = 1; s <= stages; ++s) {
    rows.Number("stage_ver_" + std::to_string(s), "Stage " + std::to_string(s) + " VER, m3/skW",
                true, 3, false,
                stage_value(s, [](const DesignData& d, int j) { return d.StageVer[j]; }));
  }
  for (int i = 1; i < stages; ++i) {
    // Gives T1,1 and T1,2, then T2,2 and T2,3, and so on: two balance temperatures for each step
    // from one stage to the next.
    for (const int j : {i, i + 1}) {
      rows.Number("balance_" + std::to_string(i) + "_" + std::to_string(j),
                  "Balance T" + std::to_string(i) + "," + std::to_string(j) + ", C", true, 2, false,
                  [i, j](const DesignReport& r) -> std::optional<double> {
                    if (i >= r.record.StageCount) return std::nullopt;
                    return r.record.BalanceTemp[i][j];
                  });
    }
  }
  // Three stages at most give rows for ranges 1 to 5; a design of two stages has three ranges and
  // leaves the last two empty.
  for (int range = 1; range <= 2 * stages - 1; ++range) {
    rows.Number("probability_" + std::to_string(range),
                "Probability of range " + std::to_string(range), true, 6, false,
                [range](const DesignReport& r) -> std::optional<double> {
                  if (range > r.record.RangeCount) return std::nullopt;
                  return r.record.RangeProbability[range];
                });
  }
  // This row and the next three, the season's overall results, are the ones that ask for a
  // percentage.
  rows.Number("average_flow", "Average ventilation, m3/s", true, 2, true,
              [](const DesignReport& r) { return r.record.AverageFlow; });
  rows.Number("duty_factor", "Duty factor", true, 4, true,
              [](const DesignReport& r) { return r.record.OverallDuty; });
  rows.Number("average_ver", "Average VER, m3/skW", true, 2, true,
              [](const DesignReport& r) { return r.record.AverageVer; });
  rows.Number("yearly_cost", "Yearly cost, $", true, 2, true,
              [](const DesignReport& r) { return r.record.YearlyCost; });
  rows.Number("air_density", "Air density, kg/m3", true, 4, false,
              [](const DesignReport& r) -> std::optional<double> { return r.record.AirDensity; });
  rows.Number("site_pressure", "Site pressure, kPa", true, 3, false,
              [](const DesignReport& r) -> std::optional<double> { return r.record.AtmPressure; });
  std::vector<ComparisonRow> table = rows.Take();
  // Conversion comes before any difference is taken. From 12 to 18 C is 53.6 to 64.4 F, a change
  // of 10.8; converting the difference of 6 as if it were a temperature would wrongly add the
  // offset of 32.
  if (units != UnitSystem::kSi) InUnits(table, reports, units);
  return table;
}

// Goes through the shown rows twice, first to find the column width and then to print. A result
// that differs between designs gets a line of changes below it and, where the row asks for it, a
// line of percentages.
void WriteComparisonText(const std::vector<DesignReport>& reports, bool changes_only,
                         UnitSystem units, std::ostream& out) {
  const std::vector<ComparisonRow> rows = CompareDesigns(reports, units);
  const std::vector<const ComparisonRow*> shown = Shown(rows, changes_only);
  // Every column as wide as its widest value, so that nothing is cut or
  // wrapped; 13 columns hold every figure of ordinary size.
  std::size_t width = kValueWidth;
  for (const ComparisonRow* row : shown) {
    for (std::size_t i = 0; i < reports.size(); ++i) {
      // The added 1 is the space that parts a column from the one before.
      width = std::max(width, ValueText(*row, i).size() + 1);
      if (i > 0) width = std::max(width, NumberText(*row, row->Difference(i), true).size() + 1);
    }
  }
  const int value_width = static_cast<int>(width);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    out << "Design " << i + 1 << ": " << reports[i].name << '\n';
  }
  std::string heading(static_cast<std::size_t>(kLabelWidth), ' ');
  for (std::size_t i = 0; i < reports.size(); ++i) {
    heading += PadLeft("design " + std::to_string(i + 1), value_width);
  }
  out << '\n' << heading << '\n';
  bool figures_started = false;
  for (const ComparisonRow* row : shown) {
    // Printed once, before the first result that is shown, and not at all if only inputs are left.
    if (row->figure && !figures_started) {
      out << "Results\n";
      figures_started = true;
    }
    // Pad by characters, not bytes: US unit labels hold the degree sign.
    std::string line = row->label;
    std::size_t characters = 0;
    for (const char c : line) {
      // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the degree
      // sign, two bytes long, counts as one.
      if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++characters;
    }
    // Capping the count at the label width keeps the unsigned subtraction from wrapping round. A
    // label of 18 characters gets 8 spaces, and one of 26 or more gets a single space.
    line.append(
        std::max<std::size_t>(1, kLabelWidth - std::min<std::size_t>(characters, kLabelWidth)),
        ' ');
    for (std::size_t i = 0; i < reports.size(); ++i) {
      line += " " + PadLeft(ValueText(*row, i), value_width - 1);
    }
    out << line << '\n';
    if (row->figure && !row->Same()) {
      std::string change = "  change";
      // Fills the label column and the column of the first design, which has no change of its own,
      // so that each change stands below its design's value.
      change.resize(static_cast<std::size_t>(kLabelWidth + value_width), ' ');
      std::string percent = "  change, %";
      percent.resize(static_cast<std::size_t>(kLabelWidth + value_width), ' ');
      for (std::size_t i = 1; i < reports.size(); ++i) {
        change += " " + PadLeft(NumberText(*row, row->Difference(i), true), value_width - 1);
        percent += " " + PadLeft(PercentText(row->Percent(i)), value_width - 1);
      }
      out << change << '\n';
      if (row->percent) out << percent << '\n';
    }
  }
  bool warnings_started = false;
  // Warnings are listed whether or not only changes were asked for, and the heading appears only
  // if there is one.
  for (std::size_t i = 0; i < reports.size(); ++i) {
    for (const SeasonWarning& warning : reports[i].warnings) {
      if (!warnings_started) out << "Warnings\n";
      warnings_started = true;
      out << "  design " << i + 1 << ": " << warning.text << '\n';
    }
  }
}

// One line per row with all values, then the differences, then the percentages: three designs give
// 1 + 3 + 2 + 2 = 8 fields. Numbers are written without the rounding to the row's decimals.
void WriteComparisonCsv(const std::vector<DesignReport>& reports, bool changes_only,
                        UnitSystem units, std::ostream& out) {
  const std::vector<ComparisonRow> rows = CompareDesigns(reports, units);
  OutputBuffer buffer(out);
  const std::size_t n = reports.size();
  buffer.Text("key");
  for (std::size_t i = 1; i <= n; ++i) buffer.Text(",value_" + std::to_string(i));
  for (std::size_t i = 2; i <= n; ++i) buffer.Text(",difference_" + std::to_string(i));
  for (std::size_t i = 2; i <= n; ++i) buffer.Text(",percent_" + std::to_string(i));
  buffer.Char('\n');
  for (const ComparisonRow* row : Shown(rows, changes_only)) {
    buffer.Text(row->key);
    for (std::size_t i = 0; i < n; ++i) {
      buffer.Char(',');
      if (row->numbers[i]) {
        buffer.Number(*row->numbers[i]);
      } else {
        buffer.CsvField(row->texts[i]);
      }
    }
    for (std::size_t i = 1; i < n; ++i) {
      buffer.Char(',');
      // The comma is already out, so a missing difference leaves an empty field and the later
      // columns stay in place.
      if (const auto difference = row->Difference(i)) buffer.Number(*difference);
    }
    for (std::size_t i = 1; i < n; ++i) {
      buffer.Char(',');
      if (const auto percent = row->Percent(i); percent && row->percent) buffer.Number(*percent);
    }
    buffer.Char('\n');
  }
  buffer.Flush();
}

void WriteComparisonJson(const std::vector<DesignReport>& reports, bool changes_only,
                         UnitSystem units, std::ostream& out) {
  const std::vector<ComparisonRow> rows = CompareDesigns(reports, units);
  OutputBuffer buffer(out);
  const auto number = [&](std::optional<double> v) {
    // JSON has no form for infinity or NaN, so these become null like a missing value.
    if (v && std::isfinite(*v)) {
      buffer.Number(*v);
    } else {
      buffer.Text("null");
    }
  };
  buffer.Text("{\"designs\":[");
  for (std::size_t i = 0; i < reports.size(); ++i) {
    if (i > 0) buffer.Char(',');
    buffer.Text(JsonString(reports[i].name));
  }
  buffer.Text("],\"rows\":[");
  bool first = true;
  for (const ComparisonRow* row : Shown(rows, changes_only)) {
    buffer.Text(first ? "\n{\"key\":" : ",\n{\"key\":");
    first = false;
    buffer.Text(JsonString(row->key));
    buffer.Text(row->figure ? R"(,"figure":true,"values":[)" : R"(,"figure":false,"values":[)");
    for (std::size_t i = 0; i < reports.size(); ++i) {
      if (i > 0) buffer.Char(',');
      // A slot with neither number nor text, such as a stage that the design lacks, takes this
      // branch and becomes null rather than an empty string.
      if (row->numbers[i] || row->texts[i].empty()) {
        number(row->numbers[i]);
      } else {
        buffer.Text(JsonString(row->texts[i]));
      }
    }
    buffer.Text("],\"differences\":[");
    for (std::size_t i = 1; i < reports.size(); ++i) {
      if (i > 1) buffer.Char(',');
      number(row->Difference(i));
    }
    buffer.Text("],\"percent\":[");
    for (std::size_t i = 1; i < reports.size(); ++i) {
      if (i > 1) buffer.Char(',');
      // Rows that ask for no percentage still get one null per compared design, so the array keeps
      // the length of "differences".
      number(row->percent ? row->Percent(i) : std::nullopt);
    }
    buffer.Text("]}");
  }
  buffer.Text("\n]}\n");
  buffer.Flush();
}

// One table with the label, a value column per design and a change column for each design after
// the first, followed by a list of warnings for each design that has some.
void WriteComparisonHtml(const std::vector<DesignReport>& reports, bool changes_only,
                         UnitSystem units, std::ostream& out) {
  const std::vector<ComparisonRow> rows = CompareDesigns(reports, units);
  out << HtmlPageStart("Comparison of " + std::to_string(reports.size()) + " ventilation designs");
  std::vector<std::string> header{""};
  for (const auto& report : reports) header.push_back(report.name);
  // The headings must follow the order in which the cells of a row are added below: label, values,
  // changes.
  for (std::size_t i = 1; i < reports.size(); ++i) {
    header.push_back("change of " + reports[i].name);
  }
  out << HtmlTableStart("", header);
  for (const ComparisonRow* row : Shown(rows, changes_only)) {
    std::vector<std::string> cells{row->label};
    for (std::size_t i = 0; i < reports.size(); ++i) cells.push_back(ValueText(*row, i));
    for (std::size_t i = 1; i < reports.size(); ++i) {
      std::string change;
      // Inputs and unchanged results get an empty cell, which keeps the number of cells equal to
      // the number of headings. A changed result reads like "+0.25 (+5.00%)".
      if (row->figure && !row->Same()) {
        change = NumberText(*row, row->Difference(i), true);
        if (row->percent) change += " (" + PercentText(row->Percent(i)) + ")";
      }
      cells.push_back(change);
    }
    out << HtmlTableRow(cells);
  }
  out << HtmlTableEnd();
  for (const DesignReport& report : reports) {
    if (report.warnings.empty()) continue;
    std::vector<std::string> texts;
    for (const SeasonWarning& warning : report.warnings) texts.push_back(warning.text);
    out << HtmlHeading(2, "Warnings of " + report.name) << HtmlList(texts);
  }
  out << HtmlPageEnd();
}

}  // namespace barnvent
