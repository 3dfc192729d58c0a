/*
 * Runs the sweep command in-process on a temporary folder that holds the shipped catalogue files
 * and one design, then checks exit status, CSV rows and messages. Expected figures come from two
 * other routes to the same numbers: the design text edited in memory and evaluated through the
 * design reader, and the CSV that the report command writes for it. Floating-point figures are
 * compared for exact equality, so a row must give the very figures of a fresh evaluation. The last
 * two tests cover refused input, where standard output must stay empty.
 */
#include "commands/sweep_command.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "commands/report_command.hpp"
#include "data/file_system.hpp"
#include "design/design_reader.hpp"
#include "design/design_record.hpp"
#include "support/first_design.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

// Three stages of the shipped catalogue, set points 12 and 18, South Bend.
constexpr const char* kDesign = testing::kFirstDesignToml;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Starts with one empty field and opens another at each comma, so `a,,b` gives three fields and a
// trailing comma gives an empty last one. Quotes are not interpreted, so it suits rows whose
// values hold no commas.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ',') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

class SweepCommandTest : public ::testing::Test {
 protected:
  SweepCommandTest() {
    for (const char* name : {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat", "Stations.tsv"}) {
      folder_.Write(name,
                    testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
    }
    folder_.Write("barn.toml", kDesign);
  }

  // Empties both streams first, so out_ and err_ describe the latest call alone and must be read
  // before the next one. The status returned is the command's own, left for the test to check.
  int Run(std::vector<std::string> vary, const std::string& format = "csv",
          std::uint64_t max = kDefaultMaxCombinations) {
    SweepOptions options;
    options.design = "barn.toml";
    options.vary = std::move(vary);
    options.format = format;
    options.max = max;
    out_.str("");
    err_.str("");
    CommandContext context{fs_, out_, err_, {}};
    return RunSweep(options, context);
  }

  // The design file with its text changed from `from` to `to`, evaluated as
  // `report` evaluates it.
  DesignData Evaluated(const std::string& from, const std::string& to) {
    std::string text = kDesign;
    // Changes the first occurrence only. If `from` is absent, find gives npos and replace throws
    // std::out_of_range, so a reworded design fails the test instead of being compared unedited.
    text.replace(text.find(from), from.size(), to);
    return EvaluateDesign(ParseDesign(text, "barn.toml", fs_));
  }

  // Must stay above fs_, which is built from this folder's path; members are initialised in the
  // order of declaration.
  testing::TempDir folder_;
  PosixFileSystem fs_{folder_.path()};
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(SweepCommandTest, EachSetPointRowIsThatDesignsFiguresToTheBit) {
  ASSERT_EQ(Run({"set_point.2=16:20:0.5"}), 0) << err_.str();
  const std::vector<std::string> lines = Lines(out_.str());
  // 16 to 20 in steps of 0.5 is nine values, 4 / 0.5 + 1, and the heading makes ten lines.
  ASSERT_EQ(lines.size(), 10U);
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const std::vector<std::string> fields = Fields(lines[row]);
    // Row 1 is 16.0, row 2 is 16.5. Multiples of 0.5 are exact in binary and in the six decimals
    // of std::to_string, so the edited design holds the same double as the sweep.
    const double set_point = 16.0 + 0.5 * static_cast<double>(row - 1);
    const DesignData want =
        Evaluated("set_points = [12, 18]", "set_points = [12, " + std::to_string(set_point) + "]");
    ASSERT_TRUE(want.HasResult);
    EXPECT_EQ(std::strtod(fields[0].c_str(), nullptr), set_point) << lines[row];
    EXPECT_EQ(std::strtod(fields[2].c_str(), nullptr), *want.AverageFlow) << "row " << row;
    EXPECT_EQ(std::strtod(fields[3].c_str(), nullptr), *want.OverallDuty) << "row " << row;
    EXPECT_EQ(std::strtod(fields[4].c_str(), nullptr), *want.AverageVer) << "row " << row;
    EXPECT_EQ(std::strtod(fields[5].c_str(), nullptr), *want.YearlyCost) << "row " << row;
    EXPECT_EQ(std::strtod(fields[6].c_str(), nullptr), want.AirDensity) << "row " << row;
    // The balance columns start at 20 and the range probabilities at 30, so 23 is set point 2 with
    // stage 3 and 34 is range 5.
    EXPECT_EQ(std::strtod(fields[23].c_str(), nullptr), want.BalanceTemp[2][3]) << "row " << row;
    EXPECT_EQ(std::strtod(fields[34].c_str(), nullptr), want.RangeProbability[5]) << "row " << row;
  }
}

TEST_F(SweepCommandTest, EachSetPointRowIsWhatReportWritesForThatDesign) {
  ASSERT_EQ(Run({"set_point.1=11:13:0.25"}), 0) << err_.str();
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 10U);
  for (std::size_t row = 1; row < lines.size(); ++row) {
    // The value goes into the design exactly as the sweep printed it, so both commands start from
    // the same text.
    const std::string value = lines[row].substr(0, lines[row].find(','));
    std::string text = kDesign;
    const std::string from = "set_points = [12, 18]";
    text.replace(text.find(from), from.size(), "set_points = [" + value + ", 18]");
    folder_.Write("value.toml", text);
    ReportOptions report;
    report.files = {"value.toml"};
    report.format = "csv";
    std::ostringstream report_out;
    std::ostringstream report_err;
    ASSERT_EQ(RunReport(report, fs_, report_out, report_err), 0) << report_err.str();
    const std::vector<std::string> report_lines = Lines(report_out.str());
    ASSERT_EQ(report_lines.size(), 2U);
    // The report's columns after `design` are the sweep's after the value,
    // text for text; the sweep adds skipped and warnings.
    const std::string report_figures = report_lines[1].substr(report_lines[1].find(','));
    const std::string sweep_figures = lines[row].substr(lines[row].find(','));
    EXPECT_EQ(sweep_figures.substr(0, report_figures.size()), report_figures) << "value " << value;
    // What is left, two commas, is an empty skipped field and an empty warnings field: the row was
    // evaluated and drew no warning.
    EXPECT_EQ(sweep_figures.substr(report_figures.size()), ",,") << "value " << value;
  }
}

TEST_F(SweepCommandTest, AStationAndItsHourlyFileGiveTheSameRow) {
  const std::filesystem::path greensboro = std::filesystem::path(BARNVENT_SOURCE_DIR) / "tests" /
                                           "weather" / "data" / "USA_NC_Greensboro_723170_TMY3.csv";
  ASSERT_EQ(Run({"location=station:723170,file:" + greensboro.string() + ",city:4"}), 0)
      << err_.str();
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 4U);
  // The first field names the location and differs between the rows, so it is cut off before the
  // remaining text is compared.
  const std::string station_figures = lines[1].substr(lines[1].find(','));
  const std::string file_figures = lines[2].substr(lines[2].find(','));
  EXPECT_TRUE(lines[1].starts_with("station:723170,3,"));
  EXPECT_TRUE(lines[2].starts_with("file:/"));
  EXPECT_EQ(station_figures, file_figures);
  // City 4 is the design's own location: its row is the design's figures.
  const DesignData want = Evaluated("city = 4", "city = 4");
  // The replacement above puts back the same text; it leaves the design as it is but throws if the
  // design no longer says `city = 4`.
  EXPECT_EQ(std::strtod(Fields(lines[3])[5].c_str(), nullptr), *want.YearlyCost);
}

TEST_F(SweepCommandTest, AFanModelTheDesignDoesNotUseTakesTheCatalogues) {
  ASSERT_EQ(Run({"stage.1.a=0,1"}), 0) << err_.str();
  const std::vector<std::string> lines = Lines(out_.str());
  ASSERT_EQ(lines.size(), 3U);
  // The design's first stage has model c alone. The second row, with one fan of model a, must
  // match a design that states both models.
  const DesignData want = Evaluated("fans = { c = 2 }\n", "fans = { a = 1, c = 2 }\n");
  EXPECT_EQ(std::strtod(Fields(lines[2])[8].c_str(), nullptr), want.StageFlow[2][1]);
  EXPECT_EQ(std::strtod(Fields(lines[2])[14].c_str(), nullptr), want.StageVer[1]);
  EXPECT_EQ(std::strtod(Fields(lines[2])[5].c_str(), nullptr), *want.YearlyCost);
}

TEST_F(SweepCommandTest, BadCommandLinesAreRefusedBeforeAnyRow) {
  // The statuses follow sysexits.h: 64 for wrong usage, 65 for bad data, 66 for an input that
  // cannot be opened. In the `too many` case 0:1e4:1 gives 10001 values and 1:1e3:1 gives 1000, so
  // the product 10001000 passes the limit; `above max` has ten values against a limit of 5.
  struct Case {
    const char* name;
    std::vector<std::string> vary;
    std::string format;
    std::uint64_t max;
    int status;
    const char* message_part;
  } const kCases[] = {
      {"no equals", {"ua"}, "csv", kDefaultMaxCombinations, 64, "is not NAME=VALUES"},
      {"unknown name", {"uaa=1"}, "csv", kDefaultMaxCombinations, 64, "unknown name 'uaa'"},
      {"model letter", {"stage.1.k=1"}, "csv", kDefaultMaxCombinations, 64, "letter a to j"},
      {"stage beyond", {"stage.4.a=1"}, "csv", kDefaultMaxCombinations, 64, "has 3 stages"},
      {"set point beyond", {"set_point.3=1"}, "csv", kDefaultMaxCombinations, 64, "2 set points"},
      {"malformed range", {"ua=1:2"}, "csv", kDefaultMaxCombinations, 64, "--vary ua: '1:2'"},
      {"zero step", {"ua=1:2:0"}, "csv", kDefaultMaxCombinations, 64, "step of 0 or less"},
      {"negative step", {"ua=2:1:-1"}, "csv", kDefaultMaxCombinations, 64, "step of 0 or less"},
      {"step not reaching", {"ua=2:1:1"}, "csv", kDefaultMaxCombinations, 64, "never reaches"},
      {"fractional count",
       {"stage.1.c=0:1:0.5"},
       "csv",
       kDefaultMaxCombinations,
       64,
       "whole number"},
      {"varied twice", {"ua=1", "ua=2"}, "csv", kDefaultMaxCombinations, 64, "varied twice"},
      {"too many",
       {"ua=0:1e4:1", "fp=1:1e3:1"},
       "csv",
       kDefaultMaxCombinations,
       64,
       "10001000 combinations, more than the 10000000 allowed"},
      {"above max", {"ua=1:10:1"}, "csv", 5, 64, "more than the 5 allowed"},
      {"format", {"ua=1"}, "xml", kDefaultMaxCombinations, 64, "unknown format 'xml'"},
      {"city", {"location=city:11"}, "csv", kDefaultMaxCombinations, 64, "1 to 10"},
      {"station",
       {"location=station:999999"},
       "csv",
       kDefaultMaxCombinations,
       65,
       "no such station"},
      {"state", {"location=stations:XX"}, "csv", kDefaultMaxCombinations, 65, "no station"},
      {"weather file",
       {"location=file:missing.epw"},
       "csv",
       kDefaultMaxCombinations,
       66,
       "missing.epw"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Run(c.vary, c.format, c.max), c.status) << "case " << c.name << ": " << err_.str();
    // Not even the heading may be written, so the checks on names, values, format and locations
    // have to come before output starts.
    EXPECT_EQ(out_.str(), "") << "case " << c.name;
    EXPECT_NE(err_.str().find(c.message_part), std::string::npos)
        << "case " << c.name << ": " << err_.str();
    EXPECT_EQ(Lines(err_.str()).size(), 1U) << "case " << c.name << ": " << err_.str();
  }
}

TEST_F(SweepCommandTest, DesignThatCannotBeReadIsTreatedAsReportDoes) {
  folder_.Write("bad.toml", "format = \"barnvent-design-1\"\n[building]\nelevation = \"high\"\n");
  SweepOptions options;
  options.vary = {"ua=1"};
  // The fixture's streams are not emptied between the two runs, so the closing check on out_
  // covers both.
  CommandContext context{fs_, out_, err_, {}};
  options.design = "bad.toml";
  EXPECT_EQ(RunSweep(options, context), 65);
  EXPECT_NE(err_.str().find("bad.toml:3:"), std::string::npos) << err_.str();
  options.design = "none.toml";
  EXPECT_EQ(RunSweep(options, context), 66);
  EXPECT_EQ(out_.str(), "");
}

}  // namespace
}  // namespace barnvent
