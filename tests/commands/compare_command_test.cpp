/*
 * Runs the comparison of design files on two designs that differ in a single input, and checks its
 * text, CSV, JSON and HTML forms. The fixture writes both designs into a temporary folder, and
 * each run leaves its output and errors in two string streams. The expected figures are not
 * written out here: the tests evaluate the same design texts themselves and compare the printed
 * values with those records. The last test covers refusals, where the status and part of the
 * message count and standard output has to stay empty.
 */
#include "commands/compare_command.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "design/design_reader.hpp"
#include "design/design_record.hpp"
#include "design/design_template.hpp"
#include "support/temp_dir.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

// Blank lines are kept as empty strings, but the line end at the close of the text adds no further
// one.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class CompareCommandTest : public ::testing::Test {
 protected:
  CompareCommandTest() {
    a_ = DesignTemplateText();
    b_ = a_;
    const std::string from = "ua = 900.0";
    // Should the template no longer contain this text, find gives npos and replace throws, so the
    // tests cannot go on with two equal designs.
    b_.replace(b_.find(from), from.size(), "ua = 950.0");
    folder_.Write("a.toml", a_);
    folder_.Write("b.toml", b_);
  }

  // The file names are relative to the temporary folder. Both streams are emptied first, so that a
  // test that runs several comparisons sees only the latest one.
  int Run(std::vector<std::string> files, const std::string& format = "text",
          bool changes_only = false) {
    CompareOptions options;
    options.files = std::move(files);
    options.format = format;
    options.changes_only = changes_only;
    out_.str("");
    err_.str("");
    return RunCompare(options, fs_, out_, err_);
  }

  DesignData Evaluate(const std::string& text) {
    return EvaluateDesign(ParseDesign(text, "x.toml", fs_));
  }

  // Has to stay before fs_: members are initialised in the order of declaration, and fs_ takes its
  // path from the folder.
  testing::TempDir folder_;
  PosixFileSystem fs_{folder_.path()};
  std::string a_;
  std::string b_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(CompareCommandTest, ChangesOnlyShowsTheChangedInputAndTheFiguresItMoves) {
  ASSERT_EQ(Run({"a.toml", "b.toml"}, "text", true), 0) << err_.str();
  const DesignData a = Evaluate(a_);
  const DesignData b = Evaluate(b_);
  // The figures that move, found from the two records on their own.
  std::set<std::string> moved;
  // Exact comparison: a figure counts as moved however small its change, even if both values look
  // alike when rounded. The labels must match those of the printed table letter for letter.
  const auto check = [&](const std::string& label, double x, double y) {
    if (x != y) moved.insert(label);
  };
  for (int i = 1; i <= 2; ++i) {
    // Gives the pairs 1,1 and 1,2, then 2,2 and 2,3.
    for (const int j : {i, i + 1}) {
      check("Balance T" + std::to_string(i) + "," + std::to_string(j) + ", C", a.BalanceTemp[i][j],
            b.BalanceTemp[i][j]);
    }
  }
  for (int r = 1; r <= 5; ++r) {
    check("Probability of range " + std::to_string(r), a.RangeProbability[r],
          b.RangeProbability[r]);
  }
  check("Average ventilation, m3/s", *a.AverageFlow, *b.AverageFlow);
  check("Duty factor", *a.OverallDuty, *b.OverallDuty);
  check("Average VER, m3/skW", *a.AverageVer, *b.AverageVer);
  check("Yearly cost, $", *a.YearlyCost, *b.YearlyCost);
  check("Air density, kg/m3", a.AirDensity, b.AirDensity);
  // With no moved figure, the comparison of the two sets below could pass on a table without
  // results.
  ASSERT_FALSE(moved.empty());

  std::set<std::string> inputs;
  std::set<std::string> figures;
  // The line "Results" parts the table: labels before it are inputs, those after it figures.
  bool in_results = false;
  for (const std::string& line : Lines(out_.str())) {
    if (line == "Results") {
      in_results = true;
      continue;
    }
    // Leaves out what has no label of its own: the list of designs, blank lines, the column
    // heading and the change lines that follow a figure.
    if (line.starts_with("Design ") || line.empty() || line.starts_with("  change") ||
        line.find("design 1") != std::string::npos) {
      continue;
    }
    // A label ends at the first pair of spaces. Single spaces belong to it, as in "UA, W/K".
    const std::string label = line.substr(0, line.find("  "));
    (in_results ? figures : inputs).insert(label);
  }
  EXPECT_EQ(inputs, std::set<std::string>{"UA, W/K"}) << out_.str();
  EXPECT_EQ(figures, moved) << out_.str();
  // The cost's change, and in %.
  const std::string text = out_.str();
  const std::size_t cost = text.find("Yearly cost, $");
  ASSERT_NE(cost, std::string::npos);
  // From the cost on, the first line holds both values, the second the difference and the third
  // the difference in % of the first design.
  const std::vector<std::string> after = Lines(text.substr(cost));
  EXPECT_NE(after[0].find(FormatReal(*a.YearlyCost, 0, 2)), std::string::npos) << after[0];
  EXPECT_NE(after[1].find(FormatReal(*b.YearlyCost - *a.YearlyCost, 0, 2)), std::string::npos)
      << after[1];
  EXPECT_NE(
      after[2].find(FormatReal((*b.YearlyCost - *a.YearlyCost) / *a.YearlyCost * 100, 0, 2) + "%"),
      std::string::npos)
      << after[2];
}

TEST_F(CompareCommandTest, ThreeDesignsFitEightyColumns) {
  ASSERT_EQ(Run({"a.toml", "b.toml", "a.toml"}), 0) << err_.str();
  const std::vector<std::string> lines = Lines(out_.str());
  // The width check below would say little about a table that came out nearly empty.
  ASSERT_GT(lines.size(), 60U);
  for (const std::string& line : lines) EXPECT_LE(line.size(), 80U) << line;
  // Without --changes-only every input is there, equal or not.
  EXPECT_NE(out_.str().find("\nElevation, m "), std::string::npos);
  EXPECT_NE(out_.str().find("\nStage 3 fans "), std::string::npos);
}

TEST_F(CompareCommandTest, CsvAndJsonGiveFullPrecisionDifferences) {
  const DesignData a = Evaluate(a_);
  const DesignData b = Evaluate(b_);
  ASSERT_EQ(Run({"a.toml", "b.toml"}, "csv"), 0) << err_.str();
  const std::vector<std::string> lines = Lines(out_.str());
  EXPECT_EQ(lines[0], "key,value_1,value_2,difference_2,percent_2");
  // The comma after the key keeps "ua" from matching a longer key that begins with it. A missing
  // row gives an empty string, which fails the comparison.
  const auto row = [&](const std::string& key) {
    for (const std::string& line : lines) {
      if (line.starts_with(key + ",")) return line;
    }
    return std::string();
  };
  // 950 - 900 = 50, and the percentage of an input stays empty. A row of text, such as the fans of
  // a stage, has neither difference nor percentage.
  EXPECT_EQ(row("ua"), "ua,900,950,50,");
  EXPECT_EQ(row("stage_2"), "stage_2,2c 2e,2c 2e,,");
  const std::string cost = row("yearly_cost");
  std::vector<double> fields;
  // Starts behind each comma in turn; strtod stops at the next one. The row gives four numbers:
  // two values, the difference and the percentage.
  for (std::size_t at = cost.find(','); at != std::string::npos; at = cost.find(',', at + 1)) {
    fields.push_back(std::strtod(cost.c_str() + at + 1, nullptr));
  }
  ASSERT_EQ(fields.size(), 4U);
  EXPECT_EQ(fields[0], *a.YearlyCost);
  EXPECT_EQ(fields[1], *b.YearlyCost);
  EXPECT_EQ(fields[2], *b.YearlyCost - *a.YearlyCost);
  // Compared for exact equality, so the digits printed must give back the same double, and the
  // percentage must be worked out in this order, since another order could round differently.
  EXPECT_EQ(fields[3], (*b.YearlyCost - *a.YearlyCost) / *a.YearlyCost * 100.0);

  ASSERT_EQ(Run({"a.toml", "b.toml"}, "json", true), 0) << err_.str();
  const nlohmann::json json = nlohmann::json::parse(out_.str());
  EXPECT_EQ(json["designs"], nlohmann::json({"a.toml", "b.toml"}));
  ASSERT_FALSE(json["rows"].empty());
  EXPECT_EQ(json["rows"][0]["key"], "ua");
  EXPECT_EQ(json["rows"][0]["figure"], false);
  // The first design is the base and has no entry here, so index 0 belongs to the second: 950 -
  // 900 = 50.
  EXPECT_EQ(json["rows"][0]["differences"][0], 50.0);
  for (const auto& r : json["rows"]) {
    if (r["key"] == "average_ver") {
      EXPECT_EQ(r["values"][0].get<double>(), *a.AverageVer);
      EXPECT_EQ(r["percent"][0].get<double>(),
                (*b.AverageVer - *a.AverageVer) / *a.AverageVer * 100);
    }
  }
}

TEST_F(CompareCommandTest, HtmlIsAPageWithTheTable) {
  ASSERT_EQ(Run({"a.toml", "b.toml"}, "html", true), 0) << err_.str();
  const std::string page = out_.str();
  EXPECT_TRUE(page.starts_with("<!DOCTYPE html>"));
  EXPECT_NE(
      page.find("<th scope=\"row\">UA, W/K</th><td class=\"n\">900</td><td class=\"n\">950</td>"),
      std::string::npos);
  // The elevation is the same in both designs, so a page limited to changes must not show it.
  EXPECT_EQ(page.find("Elevation"), std::string::npos);
}

TEST_F(CompareCommandTest, BadFilesAndUsageAreRefused) {
  // The message for this file points to 2:1, the start of the [building] heading, not to a value
  // below it.
  folder_.Write("bad.toml", "format = \"barnvent-design-1\"\n[building]\nua = 900\n");
  struct Case {
    const char* name;
    std::vector<std::string> files;
    std::string format;
    int status;
    const char* message_part;
  } const kCases[] = {
      {"one design", {"a.toml"}, "text", 64, "needs two design files"},
      {"format", {"a.toml", "b.toml"}, "xml", 64, "unknown format 'xml'"},
      {"missing", {"a.toml", "none.toml"}, "text", 66, "none.toml"},
      {"invalid", {"bad.toml", "a.toml"}, "text", 65, "bad.toml:2:1:"},
      {"missing wins", {"bad.toml", "none.toml"}, "text", 66, "none.toml"},
  };
  // The "missing wins" case names the invalid file first and still expects 66: a file that cannot
  // be read outranks one with bad content.
  for (const Case& c : kCases) {
    EXPECT_EQ(Run(c.files, c.format), c.status) << "case " << c.name;
    EXPECT_EQ(out_.str(), "") << "case " << c.name;
    EXPECT_NE(err_.str().find(c.message_part), std::string::npos)
        << "case " << c.name << ": " << err_.str();
  }
}

}  // namespace
}  // namespace barnvent
