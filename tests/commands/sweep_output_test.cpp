/*
 * Writes sweeps of a three-stage design held in memory as CSV, JSON, text and HTML and checks the
 * finished documents. A test builds its dimensions, the run takes them together with the design,
 * and WriteSweep turns the run into text that is split, parsed or searched here. Expected figures
 * come from CalculateSeason on the same design with the same changes, so the CSV and JSON numbers
 * can be compared exactly. The last test puts a failing stream in place of the output, to see when
 * rows are sent and when the run stops.
 */
#include "commands/sweep_output.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "calc/season_calculation.hpp"
#include "export/figure_columns.hpp"
#include "sweep/three_stage_design.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

using testing::ThreeStages;

// Passes both texts through the sweep's own parsers, so the list `12,17` gives two values and the
// range `100:400:50` gives seven.
SweepDimension Numbers(const char* name, const char* values) {
  return NumberDimension(ParseSweepName(name), SweepValues::Parse(values));
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  // A field list ending in a separator has an empty last field; a text
  // ending in a line end has no empty last line.
  if (separator != '\n' && !text.empty() && text.back() == separator) parts.emplace_back();
  return parts;
}

// The fields of one CSV line, quotes taken off.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Inside quotes a doubled quote stands for one, so "say ""hi""" reads as say "hi". This test
    // has to come before the plain quote branch, which would toggle twice and lose the character.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// Expects an empty error stream on each call, so a test using it also checks that nothing was
// reported. The dimensions are moved into the run.
std::string Sweep(std::vector<SweepDimension> dimensions, TableFormat format,
                  int* status = nullptr) {
  SweepRun run(ThreeStages(), std::move(dimensions));
  std::ostringstream out;
  std::ostringstream err;
  const int result = WriteSweep(run, format, UnitSystem::kSi, "barn.toml", out, err);
  if (status != nullptr) *status = result;
  EXPECT_EQ(err.str(), "");
  return out.str();
}

TEST(SweepOutput, CsvHasTheVariedValuesTheReportColumnsAndSkipped) {
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("set_point.1", "12,17"));
  const std::vector<std::string> lines =
      Split(Sweep(std::move(dimensions), TableFormat::kCsv), '\n');
  ASSERT_EQ(lines.size(), 3U);
  const std::vector<std::string> heading = CsvFields(lines[0]);
  // One varied value, the 40 report columns, then skipped and warnings: 43 fields. The columns
  // reach balance_5_6 and probability_11, beyond what this design has, so the surplus ones are
  // present with empty fields.
  ASSERT_EQ(heading.size(), 1 + 40 + 2U);
  EXPECT_EQ(heading[0], "set_point.1");
  EXPECT_EQ(heading[1], "stages");
  EXPECT_EQ(heading[2], "average_flow");
  EXPECT_EQ(heading[5], "yearly_cost");
  EXPECT_EQ(heading[8], "stage_flow_1");
  EXPECT_EQ(heading[20], "balance_1_1");
  EXPECT_EQ(heading[29], "balance_5_6");
  EXPECT_EQ(heading[30], "probability_1");
  EXPECT_EQ(heading[40], "probability_11");
  EXPECT_EQ(heading[41], "skipped");
  EXPECT_EQ(heading[42], "warnings");

  // Set point 12: evaluated; every figure reads back to the bit.
  DesignData want = ThreeStages();
  // The unchanged design already has set point 1 at 12, so it is the expected result for the first
  // row.
  CalculateSeason(want);
  const std::vector<std::string> row = CsvFields(lines[1]);
  ASSERT_EQ(row.size(), heading.size());
  EXPECT_EQ(row[0], "12");
  EXPECT_EQ(row[1], "3");
  EXPECT_EQ(std::strtod(row[2].c_str(), nullptr), *want.AverageFlow);
  EXPECT_EQ(std::strtod(row[5].c_str(), nullptr), *want.YearlyCost);
  EXPECT_EQ(std::strtod(row[10].c_str(), nullptr), want.StageFlow[2][3]);
  EXPECT_EQ(row[11], "") << "no fourth stage";
  EXPECT_EQ(std::strtod(row[23].c_str(), nullptr), want.BalanceTemp[2][3]);
  EXPECT_EQ(row[24], "") << "no third set point";
  EXPECT_EQ(std::strtod(row[34].c_str(), nullptr), want.RangeProbability[5]);
  EXPECT_EQ(row[35], "") << "no sixth range";
  EXPECT_EQ(row[41], "");
  // The sample city's hours add up to 7200: the warning says so.
  EXPECT_NE(row[42].find("7200"), std::string::npos) << row[42];

  // Set point 17 above set point 2 (16): skipped, no figures.
  const std::vector<std::string> skipped = CsvFields(lines[2]);
  ASSERT_EQ(skipped.size(), heading.size());
  EXPECT_EQ(skipped[0], "17");
  EXPECT_EQ(skipped[1], "3");
  for (std::size_t i = 2; i <= 40; ++i) EXPECT_EQ(skipped[i], "") << heading[i];
  EXPECT_EQ(skipped[41], "set points not rising");
}

TEST(SweepOutput, JsonIsAnArrayOfValuesResultsAndSkipped) {
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("ua", "200"));
  SweepDimension locations;
  locations.name = ParseSweepName("location");
  locations.locations = {{"city:4", 4, {}}, {"file:a \"b\".epw", kOwnLocation, {}}};
  // Fifteen ranges of 584 hours make 8760, a full year, which is why the last row draws no warning
  // about the bin hours.
  for (int b = 1; b <= kBins; ++b) locations.locations[1].hours[b] = 584.0;
  dimensions.push_back(std::move(locations));
  dimensions.push_back(Numbers("set_point.2", "11,13"));
  const nlohmann::json rows =
      nlohmann::json::parse(Sweep(std::move(dimensions), TableFormat::kJson));
  // One ua, two locations and two set points give four rows, the last dimension changing fastest:
  // rows 0 and 1 are city 4 with set points 11 and 13, rows 2 and 3 the file with the same two.
  // Set point 1 is 12, so 11 is not rising and 13 is.
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_EQ(rows[0]["values"]["ua"], 200.0);
  EXPECT_EQ(rows[0]["values"]["location"], "city:4");
  EXPECT_EQ(rows[3]["values"]["location"], "file:a \"b\".epw");
  EXPECT_EQ(rows[0]["values"]["set_point.2"], 11.0);
  EXPECT_EQ(rows[0]["skipped"], "set points not rising");
  EXPECT_TRUE(rows[0]["results"].is_null());
  EXPECT_TRUE(rows[1]["skipped"].is_null());

  DesignData want = ThreeStages();
  want.UA = 200.0;
  want.SetPoint[2] = 13.0;
  CalculateSeason(want);
  const nlohmann::json& results = rows[1]["results"];
  EXPECT_EQ(results["average_flow"].get<double>(), *want.AverageFlow);
  // The JSON arrays hold only what the design has, three stages and two set points, where CSV
  // leaves empty columns. They count from 0, so [1][1] of the balance temperatures is
  // BalanceTemp[2][3].
  EXPECT_EQ(results["stage_flow"].size(), 3U);
  EXPECT_EQ(results["balance_temperatures"].size(), 2U);
  EXPECT_EQ(results["balance_temperatures"][1][1].get<double>(), want.BalanceTemp[2][3]);
  EXPECT_EQ(results["range_probabilities"].size(), 5U);
  EXPECT_EQ(results["site_pressure"].get<double>(), want.AtmPressure);
  // The own hours add up to 8760: no warning on the bin hours.
  EXPECT_TRUE(rows[3]["warnings"].empty());
}

TEST(SweepOutput, TextShowsTheSummaryInTheScreensFormats) {
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("set_point.1", "12,17"));
  const std::vector<std::string> lines =
      Split(Sweep(std::move(dimensions), TableFormat::kText), '\n');
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[0], "set_point.1  average flow duty factor average VER yearly cost  skipped");
  // The two bytes are the degree sign in UTF-8. The literal is broken before the C because C is a
  // hexadecimal digit and would be read as part of the \xB0 escape.
  EXPECT_EQ(lines[1],
            "         \xC2\xB0"
            "C          m3/s             m3/s per kW      $/year");
  DesignData want = ThreeStages();
  CalculateSeason(want);
  // Each figure right-aligned in 12 columns, in the results screen's format.
  EXPECT_EQ(lines[2], "         12  " + PadLeft(FormatReal(*want.AverageFlow, 8, 2), 12) +
                          PadLeft(FormatReal(*want.OverallDuty, 7, 4), 12) +
                          PadLeft(FormatReal(*want.AverageVer, 7, 2), 12) +
                          PadLeft(FormatReal(*want.YearlyCost, 8, 2), 12));
  // Four figure columns of 12 make the 48 blanks, so the reason lines up with the skipped heading.
  EXPECT_EQ(lines[3], "         17  " + std::string(48, ' ') + "  set points not rising");
}

TEST(SweepOutput, HtmlHasTheTableAndAChartPerFigureOfOneVariedNumber) {
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("ua", "100:400:50"));
  const std::string page = Sweep(std::move(dimensions), TableFormat::kHtml);
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_TRUE(page.ends_with("</html>\n"));
  EXPECT_NE(page.find("<title>Sweep of barn.toml</title>"), std::string::npos);
  std::size_t rows = 0;
  for (std::size_t at = page.find("<tr><th scope=\"row\">"); at != std::string::npos;
       at = page.find("<tr><th scope=\"row\">", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, 7U);
  std::size_t charts = 0;
  for (std::size_t at = page.find("<svg "); at != std::string::npos;
       at = page.find("<svg ", at + 1)) {
    ++charts;
  }
  EXPECT_EQ(charts, 3U);
  EXPECT_NE(page.find(">duty factor against ua</text>"), std::string::npos);
  EXPECT_NE(page.find(">ua (W/K)</text>"), std::string::npos);
  EXPECT_NE(page.find(">yearly cost ($/year)</text>"), std::string::npos);
  // Seven points on each line.
  const std::size_t line = page.find("<polyline class=\"line\" points=\"");
  ASSERT_NE(line, std::string::npos);
  // The searched prefix is 31 characters long, so starting at 35 passes its own quotes and finds
  // the one that closes the list. The prefix has no comma and a point has one between x and y, so
  // commas count points.
  const std::string points = page.substr(line, page.find('"', line + 35) - line);
  EXPECT_EQ(std::count(points.begin(), points.end(), ','), 7) << points;
}

TEST(SweepOutput, TwoVariedInputsGetNoChart) {
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("ua", "100,200"));
  dimensions.push_back(Numbers("fp", "10,20"));
  const std::string page = Sweep(std::move(dimensions), TableFormat::kHtml);
  EXPECT_EQ(page.find("<svg"), std::string::npos);
  EXPECT_NE(page.find("4 combinations"), std::string::npos);
}

// A stream that takes the heading and the first row, then fails, as a pipe
// does whose reader has gone.
class ClosingBuffer : public std::streambuf {
 public:
  std::string taken;

 protected:
  // Accepts the first block whole and refuses later ones by returning 0, which makes the ostream
  // set badbit. Nothing after that block is kept, so heading and first row must have arrived by
  // its end for the test to find two lines.
  std::streamsize xsputn(const char* data, std::streamsize size) override {
    if (closed_) return 0;
    taken.append(data, static_cast<std::size_t>(size));
    closed_ = true;
    return size;
  }
  // With no put area set, single characters come here one at a time. They are kept until the
  // buffer closes; from then on eof as the result reports the failure.
  int_type overflow(int_type c) override {
    if (closed_ || c == traits_type::eof()) return traits_type::eof();
    taken += static_cast<char>(c);
    return c;
  }

 private:
  bool closed_ = false;
};

TEST(SweepOutput, FirstRowGoesOutAtOnceAndAClosedOutputStopsTheRun) {
  // 10^12 combinations: only stopping at the failed write ends this test.
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(Numbers("ua", "1:1e6:1"));
  dimensions.push_back(Numbers("fp", "1:1e6:1"));
  // Built here and not in the Sweep helper because the run's position is read after the failure,
  // and because that helper expects an empty error stream.
  SweepRun run(ThreeStages(), std::move(dimensions));
  ClosingBuffer closing;
  std::ostream out(&closing);
  std::ostringstream err;
  EXPECT_EQ(WriteSweep(run, TableFormat::kCsv, UnitSystem::kSi, "barn.toml", out, err), 74);
  EXPECT_EQ(err.str(), "barnvent: sweep: cannot write standard output\n");
  // What got through is the heading and exactly the first row.
  const std::vector<std::string> lines = Split(closing.taken, '\n');
  ASSERT_EQ(lines.size(), 2U) << closing.taken;
  EXPECT_TRUE(lines[1].starts_with("1,1,3,")) << lines[1];
  // The run stopped within the first block of rows after the failure.
  EXPECT_LT(run.index()[1], 5000U);
  EXPECT_EQ(run.index()[0], 0U);
}

}  // namespace
}  // namespace barnvent
