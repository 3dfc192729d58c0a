// `barnvent report`: the figures of design files in text, CSV and JSON,
// checked against an independent calculation of the same designs
// (tools/season_reference.py, whose output for each design is quoted below)
// and against the interactive program's results screen for the same design;
// bad files; the template.
#include "commands/report_command.hpp"

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/season_calculation.hpp"
#include "console/screen.hpp"
#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "design/design_reader.hpp"
#include "design/design_record.hpp"
#include "report/results_screen.hpp"
#include "support/first_design.hpp"
#include "support/temp_dir.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

// One design with its expected figures, kept as strings because the text report is compared as
// printed, trailing zeros included. The number of stages is not stored; it follows from the number
// of figures.
struct Case {
  const char* name;
  const char* design;  // the design file, its fans and hours from the shipped data
  // What tools/season_reference.py prints for it, in its order: SP(1..N-1),
  // T(1,1), T(1,2), T(2,2), ..., Q(1..N), P(1..2N-1), V(1..N), AverageFlow,
  // OverallDuty, YearlyCost, AverageVer.
  std::vector<const char*> reference;
};

// The order counts: the tests of bad files and of warnings edit the text of entry 0 ("ua = 250",
// "city = 1"), and the template test takes entry 1 as the README's design. The cases run from two
// stages to the six that the CSV has columns for. The last has no fans, so its duty factor and
// average VER are n/a and its two balance temperatures are equal.
const Case kCases[] = {
    {"two stages, Tucson",
     R"(format = "barnvent-design-1"
[building]
elevation = 750
ua = 250
fp = 15
electricity_cost = 0.09
[herd]
heat = [6000, -40, -2]
[[stage]]
fans = { d = 2 }
[[stage]]
fans = { d = 2, g = 1 }
[thermostat]
set_points = [18]
[location]
city = 1
)",
     // tools/season_reference.py two_stages_tucson: all
     {"18.0", "17.21", "17.73", "5.10", "15.48", "0.396967", "0.018267", "0.584766", "5.420",
      "7.586", "11.26", "0.7277", "1256.71", "7.07"}},
    {"three stages, the README's South Bend",
     testing::kFirstDesignToml,
     // tools/season_reference.py e2e_south_bend: all
     {"12.0",  "18.0",  "11.77",    "11.93",    "17.94",    "17.98",    "2.98",
      "12.42", "33.18", "0.525760", "0.004089", "0.160059", "0.001131", "0.308962",
      "5.130", "6.602", "8.132",    "13.86",    "0.4178",   "1643.01",  "7.39"}},
    {"four stages, Syracuse",
     R"(format = "barnvent-design-1"
[building]
elevation = 0
ua = 180
fp = 0
electricity_cost = 0.11
[herd]
heat = [12000, 80, -3]
[[stage]]
fans = { c = 1 }
[[stage]]
fans = { c = 1, e = 1 }
[[stage]]
fans = { c = 1, e = 1, h = 1 }
[[stage]]
fans = { c = 1, e = 2, h = 2 }
[thermostat]
set_points = [10, 14, 19]
[location]
city = 9
)",
     // tools/season_reference.py four_stages_syracuse: all
     {"10.0",     "14.0",     "19.0",     "3.73",     "8.38",     "12.38",    "13.41",
      "18.42",    "18.69",    "1.49",     "6.21",     "17.40",    "33.31",    "0.349065",
      "0.128365", "0.108548", "0.028436", "0.152853", "0.008845", "0.223888", "5.130",
      "6.602",    "8.323",    "8.561",    "12.37",    "0.3712",   "1486.56",  "8.02"}},
    {"five stages, own location",
     R"(format = "barnvent-design-1"
[building]
elevation = -500
ua = 600
fp = 100
electricity_cost = 0.05
[herd]
heat = [8000, -20, 0.5]
[[stage]]
fans = { a = 1 }
[[stage]]
fans = { a = 1, b = 1 }
[[stage]]
fans = { a = 1, b = 1, i = 1 }
[[stage]]
fans = { a = 1, b = 1, i = 2 }
[[stage]]
fans = { a = 3, b = 1, i = 3 }
[thermostat]
set_points = [0, 6, 12.5, 20]
[location]
own = true
)",
     // tools/season_reference.py five_stages_own_data: all
     {"0.0",      "6.0",      "12.5",     "20.0",     "-5.81",    "-2.94",    "3.10",
      "5.58",     "12.09",    "12.28",    "19.78",    "19.85",    "0.51",     "1.52",
      "13.70",    "25.88",    "39.08",    "0.120676", "0.050908", "0.151283", "0.069773",
      "0.139345", "0.003754", "0.184207", "0.002026", "0.278026", "3.980",    "4.576",
      "8.997",    "9.538",    "9.394",    "18.56",    "0.4748",   "887.28",   "9.16"}},
    {"six stages, Duluth",
     R"(format = "barnvent-design-1"
[building]
elevation = 1500
ua = 420
fp = 35
electricity_cost = 0.12
[herd]
heat = [25000, -300, -4]
[[stage]]
fans = { a = 2 }
[[stage]]
fans = { a = 2, c = 1 }
[[stage]]
fans = { a = 2, c = 1, f = 1 }
[[stage]]
fans = { a = 2, c = 1, f = 1, h = 1 }
[[stage]]
fans = { a = 2, c = 1, f = 1, h = 2 }
[[stage]]
fans = { a = 2, c = 1, f = 1, h = 2, j = 2 }
[thermostat]
set_points = [-2, 4, 9.5, 15, 21]
[location]
city = 7
)",
     // tools/season_reference.py six_stages_duluth: all
     {"-2.0",     "4.0",      "9.5",      "15.0",     "21.0",     "-18.97",   "-10.40",
      "-3.80",    "1.19",     "6.92",     "8.41",     "14.02",    "14.38",    "20.46",
      "20.71",    "1.02",     "2.51",     "7.75",     "18.94",    "30.13",    "57.03",
      "0.045503", "0.103547", "0.138384", "0.130479", "0.136735", "0.036948", "0.161514",
      "0.010896", "0.155974", "0.003472", "0.076548", "3.980",    "4.591",    "6.587",
      "8.141",    "8.666",    "9.340",    "15.34",    "0.2690",   "1997.93",  "8.07"}},
    {"no fans at all: no duty factor, no average VER",
     R"(format = "barnvent-design-1"
[building]
elevation = 100
ua = 200
fp = 20
electricity_cost = 0.08
[herd]
heat = [5000, -50, -1]
[[stage]]
fans = {}
[[stage]]
fans = {}
[thermostat]
set_points = [10]
[location]
city = 4
)",
     // tools/season_reference.py no_fans_at_all: all
     {"10.0", "-10.00", "-10.00", "0.00", "0.00", "0.028767", "0.000000", "0.971233", "0.000",
      "0.000", "0.00", "n/a", "0.00", "n/a"}},
};

// The reference figures by the tool's labels ("SP(1)", "T(1,2)", "Q(3)",
// "AverageFlow").
std::map<std::string, std::string> ReferenceFigures(const std::vector<const char*>& figures) {
  // N stages have (N - 1) + 2 (N - 1) + N + (2N - 1) + N + 4 = 7N figures.
  const int n = static_cast<int>(figures.size()) / 7;
  // Built in the order in which the tool prints, since a figure gets its label by position alone.
  // Two stages give SP(1), T(1,1), T(1,2), Q(1), Q(2), P(1) to P(3), V(1), V(2) and the four
  // totals: 14 labels for 14 figures.
  std::vector<std::string> labels;
  for (int i = 1; i < n; ++i) labels.push_back("SP(" + std::to_string(i) + ")");
  for (int i = 1; i < n; ++i) {
    labels.push_back("T(" + std::to_string(i) + "," + std::to_string(i) + ")");
    labels.push_back("T(" + std::to_string(i) + "," + std::to_string(i + 1) + ")");
  }
  for (int i = 1; i <= n; ++i) labels.push_back("Q(" + std::to_string(i) + ")");
  for (int r = 1; r < 2 * n; ++r) labels.push_back("P(" + std::to_string(r) + ")");
  for (int i = 1; i <= n; ++i) labels.push_back("V(" + std::to_string(i) + ")");
  for (const char* label : {"AverageFlow", "OverallDuty", "YearlyCost", "AverageVer"}) {
    labels.push_back(label);
  }
  std::map<std::string, std::string> by_label;
  // Bounded by both lists, so a miscounted case cannot read past the end of the shorter one.
  for (std::size_t i = 0; i < labels.size() && i < figures.size(); ++i) {
    by_label[labels[i]] = figures[i];
  }
  // Catches a figure left out or added: 15 strings still give n = 2 and 14 labels, and the sizes
  // differ.
  EXPECT_EQ(labels.size(), figures.size());
  return by_label;
}

// The text of `width` cells of row `row` from column `col` on (ASCII only).
std::string CellsText(const Screen& screen, int col, int row, int width) {
  // A character outside ASCII becomes '?', so a stray frame character in the cells shows up as a
  // mismatch and keeps the width right.
  std::string text;
  for (int x = col; x < col + width; ++x) {
    const char32_t ch = screen.CellAt(x, row).ch;
    text += ch < 0x80 ? static_cast<char>(ch) : '?';
  }
  return text;
}

// Gives each test its own copy of the data files. The streams are members, so a test can look at
// the output after Report has returned the status.
class ReportCommandTest : public ::testing::Test {
 protected:
  ReportCommandTest() {
    for (const char* name : {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"}) {
      folder_.Write(name,
                    testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
    }
  }

  // Clears both streams before the run, so output needed later must be taken out before the next
  // call.
  int Report(const std::vector<std::string>& files, const std::string& format) {
    out_.str("");
    err_.str("");
    ReportOptions options;
    options.files = files;
    options.format = format;
    return RunReport(options, fs_, out_, err_);
  }

  // The record of the interactive program with the design opened in it:
  // the data files loaded as at start, the design put in, the calculation.
  DesignData Interactive(const std::string& file) {
    // The order matters: the loaders are given no file name, only the record, so the names go in
    // first. The design is laid over the loaded data, and the calculation comes last because it
    // works on the finished record.
    DesignData d;
    SetStartFileNames(d);
    LoadBinTemperatures(d, fs_);
    LoadFanData(d, fs_);
    ApplyDesign(ReadDesignFile(fs_, file), d);
    CalculateSeason(d);
    return d;
  }

  testing::TempDir folder_;
  // Declared after folder_, whose path it takes when it is built.
  PosixFileSystem fs_{folder_.path()};
  std::ostringstream out_;
  std::ostringstream err_;
};

// Builds each line the report should hold from the reference strings, with the report's column
// widths, and looks for it as a whole line. The interactive results screen is then held to the
// same strings, which ties both outputs to the independent calculation.
TEST_F(ReportCommandTest, TextReportShowsTheFiguresOfTheResultsScreen) {
  for (const Case& c : kCases) {
    // Every case overwrites the same file, which the interactive run further down reads again.
    folder_.Write("barn.toml", c.design);
    ASSERT_EQ(Report({"barn.toml"}, "text"), 0) << "case " << c.name << "\n" << err_.str();
    const std::string text = "\n" + out_.str();
    auto ref = ReferenceFigures(c.reference);
    std::vector<std::string> lines;
    // Counted from the labels: the loop stops at the first Q(i) that is not there, so a two-stage
    // case ends with 2.
    int stages = 0;
    while (ref.count("Q(" + std::to_string(stages + 1) + ")") != 0) ++stages;
    // at() throws on a label that does not exist, where operator[] would add an empty string and
    // the test would look for a blank figure.
    const auto f = [&ref](const std::string& key) { return ref.at(key); };
    const auto s = [](int i) { return std::to_string(i); };
    // Stage rows: number, air flow and VER, right-aligned to 7, 17 and 14 places. Tucson's first
    // row ends its columns with 1, 5.10 and 5.420.
    for (int i = 1; i <= stages; ++i) {
      lines.push_back(PadLeft(s(i), 7) + PadLeft(f("Q(" + s(i) + ")"), 17) +
                      PadLeft(f("V(" + s(i) + ")"), 14));
    }
    // One row for each set point, with the two balance temperatures that belong to it; N stages
    // have N - 1 set points.
    for (int i = 1; i < stages; ++i) {
      lines.push_back(PadLeft(f("SP(" + s(i) + ")"), 14) +
                      PadLeft(f("T(" + s(i) + "," + s(i) + ")"), 11) +
                      PadLeft(f("T(" + s(i) + "," + s(i + 1) + ")"), 8));
    }
    // The balance temperatures in one flat list, lowest first. Its 2(N - 1) values divide the
    // outdoor temperatures into 2N - 1 ranges. Two equal bounds make an empty range, as in the
    // case without fans, where -10.00 to -10.00 has probability 0.000000.
    std::vector<std::string> bounds;
    for (int i = 1; i < stages; ++i) {
      bounds.push_back(f("T(" + s(i) + "," + s(i) + ")"));
      bounds.push_back(f("T(" + s(i) + "," + s(i + 1) + ")"));
    }
    const int ranges = 2 * stages - 1;
    for (int r = 1; r <= ranges; ++r) {
      const std::string p = PadLeft(f("P(" + s(r) + ")"), 8);
      // The first and last ranges are open and have one bound each. With two stages or more there
      // are at least three ranges, so these two are never the same one.
      if (r == 1) {
        lines.push_back("  minimum to " + PadLeft(bounds[0], 7) + " : " + p);
      } else if (r == ranges) {
        lines.push_back(PadLeft(bounds.back(), 9) + " to maximum : " + p);
      } else {
        // Ranges count from 1 and bounds from 0, so range r lies between bounds r - 2 and r - 1.
        // For Tucson, r = 2 takes 17.21 and 17.73 with P(2) = 0.018267.
        lines.push_back(PadLeft(bounds[static_cast<std::size_t>(r - 2)], 9) + " to " +
                        PadLeft(bounds[static_cast<std::size_t>(r - 1)], 7) + " : " + p);
      }
    }
    // The totals are padded like numbers even when they read n/a, so that case needs no branch of
    // its own.
    lines.push_back("  Average ventilation rate, m3/s: " + PadLeft(f("AverageFlow"), 8));
    lines.push_back("  Duty factor:  " + PadLeft(f("OverallDuty"), 7));
    lines.push_back("  Yearly cost to ventilate: $" + PadLeft(f("YearlyCost"), 8));
    lines.push_back("  Average VER, m3/skW:  " + PadLeft(f("AverageVer"), 7));
    for (const std::string& line : lines) {
      EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos)
          << "case " << c.name << ": no line '" << line << "' in\n"
          << out_.str();
    }

    // The interactive program's results screen of the same design shows the
    // same summary figures and stage air flows.
    Screen screen;
    ShowResults(screen, Interactive("barn.toml"));
    // The cells are read by column, row and width, so a figure that moves on the screen fails here
    // even if its value is right.
    EXPECT_EQ(CellsText(screen, 52, 12, 8), PadLeft(f("AverageFlow"), 8)) << "case " << c.name;
    EXPECT_EQ(CellsText(screen, 53, 14, 7), PadLeft(f("OverallDuty"), 7)) << "case " << c.name;
    EXPECT_EQ(CellsText(screen, 52, 17, 8), PadLeft(f("YearlyCost"), 8)) << "case " << c.name;
    EXPECT_EQ(CellsText(screen, 53, 19, 7), PadLeft(f("AverageVer"), 7)) << "case " << c.name;
    for (int i = 1; i <= stages; ++i) {
      // The stage list ends on row 9 and grows upwards: two stages use rows 8 and 9, six use rows
      // 4 to 9.
      EXPECT_EQ(CellsText(screen, 70, 8 - (stages - 1) + i, 8), PadLeft(f("Q(" + s(i) + ")"), 8))
          << "case " << c.name << " stage " << i;
    }
  }
}

// CSV and JSON carry the interactive program's figures to the last bit.
TEST_F(ReportCommandTest, CsvAndJsonCarryEveryFigureExactly) {
  // The files are written in the order of kCases, so index i means the same design in kCases, in
  // the JSON array and in the CSV rows.
  std::vector<std::string> files;
  for (const Case& c : kCases) {
    const std::string file = "design" + std::to_string(files.size() + 1) + ".toml";
    folder_.Write(file, c.design);
    files.push_back(file);
  }
  ASSERT_EQ(Report(files, "json"), 0) << err_.str();
  // Parsed before the CSV run, because Report clears out_.
  const nlohmann::json json = nlohmann::json::parse(out_.str());
  ASSERT_EQ(Report(files, "csv"), 0) << err_.str();
  std::istringstream csv(out_.str());
  std::string header;
  std::getline(csv, header);
  std::vector<std::string> columns;
  {
    std::istringstream names(header);
    std::string name;
    while (std::getline(names, name, ',')) columns.push_back(name);
  }
  // The columns are fixed for six stages whatever the designs hold: 8 general ones, 6 stage flows,
  // 6 stage VERs, 10 balance temperatures and 11 probabilities. The indexes below mark where these
  // groups begin or end.
  ASSERT_EQ(columns.size(), 41U);
  EXPECT_EQ(columns[8], "stage_flow_1");
  EXPECT_EQ(columns[20], "balance_1_1");
  EXPECT_EQ(columns[29], "balance_5_6");
  EXPECT_EQ(columns[40], "probability_11");

  ASSERT_EQ(json.size(), files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(std::string("case ") + kCases[i].name);
    const DesignData d = Interactive(files[i]);
    const nlohmann::json& item = json[i];
    EXPECT_EQ(item["design"], files[i]);
    const nlohmann::json& results = item["results"];
    // A value the calculation leaves empty must be null in the JSON; a zero or a string would not
    // pass.
    const auto same = [](const nlohmann::json& value, std::optional<double> expected) {
      if (!expected) return value.is_null();
      return value.is_number() && value.get<double>() == *expected;
    };
    EXPECT_TRUE(same(results["average_flow"], d.AverageFlow));
    EXPECT_TRUE(same(results["duty_factor"], d.OverallDuty));
    EXPECT_TRUE(same(results["average_ver"], d.AverageVer));
    EXPECT_TRUE(same(results["yearly_cost"], d.YearlyCost));
    EXPECT_TRUE(same(results["air_density"], d.AirDensity));
    EXPECT_TRUE(same(results["site_pressure"], d.AtmPressure));
    const int n = d.StageCount;
    // These sizes must hold before the loops below run, since reading a const JSON array past its
    // end is undefined.
    ASSERT_EQ(results["stage_flow"].size(), static_cast<std::size_t>(n));
    ASSERT_EQ(results["balance_temperatures"].size(), static_cast<std::size_t>(n - 1));
    ASSERT_EQ(results["range_probabilities"].size(), static_cast<std::size_t>(2 * n - 1));
    for (int s = 1; s <= n; ++s) {
      // The record counts stages from 1 and the JSON arrays from 0, hence s - 1 on one side only.
      EXPECT_TRUE(same(results["stage_flow"][s - 1], d.StageFlow[2][s])) << "stage " << s;
      EXPECT_TRUE(same(results["stage_ver"][s - 1], d.StageVer[s])) << "stage " << s;
    }
    for (int k = 1; k < n; ++k) {
      EXPECT_TRUE(same(results["balance_temperatures"][k - 1][0], d.BalanceTemp[k][k]));
      EXPECT_TRUE(same(results["balance_temperatures"][k - 1][1], d.BalanceTemp[k][k + 1]));
    }
    for (int r = 1; r < 2 * n; ++r) {
      EXPECT_TRUE(same(results["range_probabilities"][r - 1], d.RangeProbability[r])) << r;
    }
    EXPECT_EQ(item["inputs"]["stage"].size(), static_cast<std::size_t>(n));

    // The CSV row: the same doubles, empty fields beyond the design.
    std::string row;
    // The header was taken off this stream before the loop, so each pass reads the row of its own
    // design.
    ASSERT_TRUE(std::getline(csv, row));
    std::vector<std::string> fields;
    // The added comma keeps an empty last field, which getline would drop: "1,," splits into two
    // fields, "1,,," into the right three. Designs with fewer than six stages end in such empty
    // fields. Splitting at each comma is enough because these file names contain none.
    std::istringstream cells(row + ",");
    std::string cell;
    while (std::getline(cells, cell, ',')) fields.push_back(cell);
    ASSERT_EQ(fields.size(), columns.size()) << row;
    // Finds the field through its column name, so these checks do not depend on positions.
    const auto field = [&](const std::string& column) {
      const auto at = std::find(columns.begin(), columns.end(), column);
      return fields[static_cast<std::size_t>(at - columns.begin())];
    };
    // Tests for an empty field first, as std::stod throws on one.
    const auto exact = [](const std::string& text, std::optional<double> expected) {
      if (!expected) return text.empty();
      return !text.empty() && std::stod(text) == *expected;
    };
    EXPECT_EQ(field("design"), files[i]);
    EXPECT_EQ(field("stages"), std::to_string(n));
    EXPECT_TRUE(exact(field("average_flow"), d.AverageFlow));
    EXPECT_TRUE(exact(field("duty_factor"), d.OverallDuty));
    EXPECT_TRUE(exact(field("average_ver"), d.AverageVer));
    EXPECT_TRUE(exact(field("yearly_cost"), d.YearlyCost));
    // Runs to the largest number of stages and not to n, so columns beyond the design are checked
    // to be empty rather than 0. The optional is spelled out because the two branches need a
    // common type.
    for (int s = 1; s <= kMaxStages; ++s) {
      EXPECT_TRUE(exact(field("stage_flow_" + std::to_string(s)),
                        s <= n ? std::optional<double>(d.StageFlow[2][s]) : std::nullopt))
          << "stage " << s;
    }
    for (int k = 1; k < kMaxStages; ++k) {
      const std::string a = std::to_string(k);
      const std::string b = std::to_string(k + 1);
      EXPECT_TRUE(exact(field("balance_" + a + "_" + b),
                        k < n ? std::optional<double>(d.BalanceTemp[k][k + 1]) : std::nullopt));
    }
    // Six stages make 2 * 6 - 1 = 11 ranges. A two-stage design fills the first three and leaves
    // the other eight empty.
    for (int r = 1; r <= 11; ++r) {
      EXPECT_TRUE(exact(field("probability_" + std::to_string(r)),
                        r < 2 * n ? std::optional<double>(d.RangeProbability[r]) : std::nullopt));
    }
  }
}

// Every file is read before any output, so one bad file holds back the good ones too. Each bad
// file still gets its own message, in the order given.
TEST_F(ReportCommandTest, BadFilesAreReportedAndNothingIsWritten) {
  folder_.Write("good.toml", kCases[0].design);
  std::string bad = kCases[0].design;
  // Replaces exactly the 8 characters of "ua = 250". The line stays the fourth of the file and the
  // value still begins in column 6, which is the 4:6 in the expected message.
  bad.replace(bad.find("ua = 250"), 8, "ua = -1");
  folder_.Write("bad.toml", bad);
  // In the last case 66 for the missing file wins over 65 for the invalid one, although the
  // invalid one comes first.
  struct Failure {
    const char* name;
    std::vector<std::string> files;
    int status;
    std::string err;
  } const kFailures[] = {
      {"not valid",
       {"good.toml", "bad.toml"},
       65,
       "bad.toml:4:6: building.ua must be greater than 0\n"},
      {"missing", {"missing.toml"}, 66, "missing.toml: cannot read: No such file or directory\n"},
      {"both",
       {"bad.toml", "missing.toml", "good.toml"},
       66,
       "bad.toml:4:6: building.ua must be greater than 0\n"
       "missing.toml: cannot read: No such file or directory\n"},
  };
  for (const Failure& c : kFailures) {
    for (const char* format : {"text", "csv", "json"}) {
      EXPECT_EQ(Report(c.files, format), c.status) << "case " << c.name << " " << format;
      // In the first case good.toml comes before the bad file, so this would fail if reports were
      // written as each file is read.
      EXPECT_EQ(out_.str(), "") << "case " << c.name << " " << format;
      EXPECT_EQ(err_.str(), c.err) << "case " << c.name << " " << format;
    }
  }
}

TEST_F(ReportCommandTest, HtmlInUsUnitsIsRefusedBeforeAnythingIsRead) {
  // The file does not exist, so reading it would end with 66; status 64 shows that the options are
  // checked first.
  ReportOptions options;
  options.files = {"missing.toml"};
  options.format = "html";
  options.units = UnitSystem::kUs;
  EXPECT_EQ(RunReport(options, fs_, out_, err_), 64);
  EXPECT_EQ(out_.str(), "");
  EXPECT_EQ(err_.str(),
            "barnvent: report: --format html writes SI units only\n"
            "Try 'barnvent report --help' for more information.\n");
}

TEST_F(ReportCommandTest, WarningsGoWithTheReport) {
  std::string design = kCases[0].design;
  // Puts own hours in place of the city: fifteen bins of 1000 hours make 15000, far more than a
  // year has. That is a warning and not an error, so the status stays 0.
  design.replace(design.find("city = 1"), 8,
                 "own = true\nhours = [1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, "
                 "1000, 1000, 1000, 1000, 1000]");
  folder_.Write("year.toml", design);
  ASSERT_EQ(Report({"year.toml"}, "json"), 0);
  const nlohmann::json json = nlohmann::json::parse(out_.str());
  const nlohmann::json& warnings = json[0]["warnings"];
  ASSERT_FALSE(warnings.empty());
  // The first says what the hours add up to.
  EXPECT_NE(warnings[0].get<std::string>().find("15000"), std::string::npos) << warnings[0];
  // The expected text and CSV warnings are built from the JSON ones, so all three formats must use
  // the same words.
  std::string text_lines = "\nWarnings\n";
  std::string csv_lines;
  for (const auto& warning : warnings) {
    text_lines += "  " + warning.get<std::string>() + "\n";
    csv_lines += "year.toml: warning: " + warning.get<std::string>() + "\n";
  }
  ASSERT_EQ(Report({"year.toml"}, "text"), 0);
  EXPECT_NE(out_.str().find(text_lines), std::string::npos) << out_.str();
  // The text report holds the warnings itself, so nothing goes to the error stream. CSV has no
  // place for them and sends them there, with the file name in front.
  EXPECT_EQ(err_.str(), "");
  ASSERT_EQ(Report({"year.toml"}, "csv"), 0);
  EXPECT_EQ(err_.str(), csv_lines);
}

TEST_F(ReportCommandTest, TemplateGivesTheReadmeResults) {
  ReportOptions options;
  options.template_only = true;
  ASSERT_EQ(RunReport(options, fs_, out_, err_), 0);
  const std::string text = out_.str();
  // The template opens with a TOML comment.
  EXPECT_EQ(text.substr(0, 2), "# ");
  // A folder without any data file: the template holds every figure.
  const testing::TempDir empty;
  // The template is the only file in this folder, so reading it as a design fails if it relies on
  // the fan or temperature files.
  empty.Write("template.toml", text);
  PosixFileSystem empty_fs(empty.path());
  const Design from_template = ReadDesignFile(empty_fs, "template.toml");
  // The same as the README's design completed from the shipped data.
  folder_.Write("readme.toml", kCases[1].design);
  Design readme = ReadDesignFile(fs_, "readme.toml");
  // The template names its city, while the README's design gives only a number. The name is filled
  // in so that the comparison covers all the other fields.
  readme.location.name = "South Bend IN";
  EXPECT_EQ(from_template, readme);
  std::ostringstream out;
  std::ostringstream err;
  ReportOptions report;
  report.files = {"template.toml"};
  // Runs the calculation as well from the folder without data, and must reach the yearly cost
  // listed for the README's design in kCases.
  ASSERT_EQ(RunReport(report, empty_fs, out, err), 0) << err.str();
  EXPECT_NE(out.str().find("\n  Yearly cost to ventilate: $ 1643.01\n"), std::string::npos);
}

}  // namespace
}  // namespace barnvent
