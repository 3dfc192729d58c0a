// A lab's fans imported, listed, and used by a design whose report is read in
// SI and in US units. The expected figures come from tools/season_reference.py
// run on the data folder after the import (model c then holds the imported
// figures 4.72 4.25 3.78 9.44 8.50 7.55), its values converted with 1 cfm =
// 0.00047194745 m3/s, 1 cfm/W = 0.47194745 m3/s per kW, F = 32 + 1.8 C,
// 1 inHg = 3.386389 kPa and 1 lb/ft3 = 16.018463 kg/m3, then written in the
// report's formats.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "commands/compare_command.hpp"
#include "commands/exit_status.hpp"
#include "commands/fans_command.hpp"
#include "commands/report_command.hpp"
#include "support/first_design.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::TempDir;

// The quoted name tests the CSV rules: the doubled quote stands for one quote and the comma inside
// belongs to the name, so it must come out as Acme 36", belt. The figures are in cfm and cfm/W and
// the rows end in CRLF. 10000 cfm is 4.7194745 m3/s, kept as 4.72, and 20 cfm/W is 9.438949, kept
// as 9.44.
constexpr const char* kLabTable =
    "name,cfm_0,cfm_0.05,cfm_0.10,cfm_per_w_0,cfm_per_w_0.05,cfm_per_w_0.10\r\n"
    "\"Acme 36\"\", belt\",10000,9000,8000,20,18,16\r\n";

// The README's three stages in South Bend; model c is the imported fan.
constexpr const char* kDesign = testing::kFirstDesignToml;

// Works on copies of the data files, so an import changes a temporary folder and not the source
// tree. The constructor imports nothing: each test runs the import before it asks for a report.
class FansReportTest : public ::testing::Test {
 protected:
  FansReportTest() {
    for (const char* name : {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"}) {
      folder_.Write(name,
                    testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
    }
    folder_.Write("lab.csv", kLabTable);
    folder_.Write("barn.toml", kDesign);
  }

  // The newline put in front lets a search for "\n" + line match the first line of the report too.
  // The error stream must stay empty, so a design that warns in CSV cannot be used here.
  std::string Report(const std::string& format, UnitSystem units) {
    std::ostringstream out;
    std::ostringstream err;
    ReportOptions options;
    options.files = {"barn.toml"};
    options.format = format;
    options.units = units;
    // EXPECT and not ASSERT, because GoogleTest's fatal assertions return without a value and this
    // function returns a string.
    EXPECT_EQ(RunReport(options, fs_, out, err), kExitDone) << err.str();
    EXPECT_EQ(err.str(), "");
    return "\n" + out.str();
  }

  // Matches whole lines only, with a newline on both sides, so a changed width or a trailing blank
  // fails. The order of the lines is not checked.
  static void ExpectLines(const std::string& text, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos)
          << "no line '" << line << "' in" << text;
    }
  }

  TempDir folder_;
  // Must stay below folder_: members are built in the order they are declared, and this one takes
  // the folder's path.
  PosixFileSystem fs_{folder_.path()};
};

TEST_F(FansReportTest, ImportedFanIsListedAndReportedByNameInEitherUnits) {
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunFansImport({"lab.csv", "c", false}, fs_, out, err), kExitDone) << err.str();
  // Drops what the import printed, so the row below can only come from the list.
  out.str("");
  ASSERT_EQ(RunFansList({UnitSystem::kSi}, fs_, out, err), kExitDone) << err.str();
  EXPECT_NE(out.str().find("\nc      Acme 36\", belt       4.72          4.25        3.78      "
                           "9.44         8.50       7.55\n"),
            std::string::npos)
      << out.str();

  // The list pads to two decimals (8.50) while the report's fan line writes the same figure as
  // 8.5.
  ExpectLines(
      Report("text", UnitSystem::kSi),
      {"    c (Acme 36\", belt): air flow, m3/s: 4.72 4.25 3.78; VER, m3/skW: 9.44 8.5 7.55",
       "  Stage   Air flow, m3/s   VER, m3/skW", "      1             8.50         8.500",
       "      2            17.94         7.799", "      3            38.70         8.601",
       "  Average ventilation rate, m3/s:    19.36", "  Duty factor:   0.5002",
       "  Yearly cost to ventilate: $ 2007.31", "  Average VER, m3/skW:     8.45"});

  // The stage table converts the SI results: 8.50 / 0.00047194745 = 18010.48 cfm. The set points
  // among the inputs are written in full, so 12 C shows as 53.599999999999994, while the table
  // rounds it to 53.6. Duty factor and cost read the same as in SI.
  ExpectLines(Report("text", UnitSystem::kUs),
              {"  Elevation, ft: 984.251968503937", "  Fans, one fan at 0, 0.05 and 0.10 in. w.c.:",
               "  Set points, F: 53.599999999999994 64.4", "  Site pressure, inHg: 28.866",
               "  Air density, lb/ft3: 0.07337", "  Stage    Air flow, cfm    VER, cfm/W",
               "      1         18010.48        18.010", "      2         38012.71        16.525",
               "      3         82000.65        18.225", "  Set point, F   Balance temperatures, F",
               "          53.6      53.43   53.51", "          64.4      64.32   64.36",
               "  Outdoor temperature range, F   Probability", "  minimum to   53.43 : 0.529159",
               "    64.36 to maximum : 0.308861", "  Average ventilation rate, cfm: 41017.89",
               "  Duty factor:   0.5002", "  Yearly cost to ventilate: $ 2007.31",
               "  Average VER, cfm/W:    17.90"});
  // The imported name with its figures in cfm: 4.72 m3/s = 10001.11 cfm.
  const std::string us = Report("text", UnitSystem::kUs);
  // Not the 10000 of the lab's table, since the catalogue holds the rounded 4.72.
  EXPECT_NE(us.find("\n    c (Acme 36\", belt): air flow, cfm: 10001.11"), std::string::npos) << us;
}

TEST_F(FansReportTest, CompareNamesTheImportedFanOfEachDesign) {
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunFansImport({"lab.csv", "c", false}, fs_, out, err), kExitDone) << err.str();
  // A second design that gives model c figures of its own: it is not the
  // catalogue's fan, so it takes no name.
  std::string other = kDesign;
  // A TOML table header closes the table before it, so this can simply be added at the end of the
  // design.
  other += "[fans.c]\nflow = [1.65, 1.49, 1.30]\nver = [5.80, 5.13, 4.40]\n";
  folder_.Write("other.toml", other);
  out.str("");
  CompareOptions options;
  options.files = {"barn.toml", "other.toml"};
  ASSERT_EQ(RunCompare(options, fs_, out, err), kExitDone) << err.str();
  const std::string text = out.str();
  const std::size_t row = text.find("Model c name");
  // Has to stop the test here, as substr throws when its start is npos.
  ASSERT_NE(row, std::string::npos) << text;
  // Cut down to one line, so the name cannot be found in some other row.
  const std::string line = text.substr(row, text.find('\n', row) - row);
  EXPECT_NE(line.find("Acme 36\", belt"), std::string::npos) << line;
  EXPECT_EQ(text.find("Model e name"), std::string::npos) << "the shipped fans have no names";
}

// CSV marks US units in its column names and JSON in a "units" object, which SI output leaves out.
TEST_F(FansReportTest, CsvAndJsonSayWhichUnitsTheyCarry) {
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunFansImport({"lab.csv", "c", false}, fs_, out, err), kExitDone) << err.str();
  const std::string si_csv = Report("csv", UnitSystem::kSi);
  const std::string us_csv = Report("csv", UnitSystem::kUs);
  const std::string si_start = "\ndesign,stages,average_flow,duty_factor,average_ver,yearly_cost,";
  const std::string us_start =
      "\ndesign,stages,average_flow_cfm,duty_factor,average_ver_cfm_per_w,yearly_cost,"
      "air_density_lb_per_ft3,site_pressure_inhg,stage_flow_1_cfm,";
  // Both prefixes end in a comma, so the last name in each is compared whole.
  EXPECT_EQ(si_csv.substr(0, si_start.size()), si_start);
  EXPECT_EQ(us_csv.substr(0, us_start.size()), us_start);
  EXPECT_NE(us_csv.find(",balance_1_1_f,"), std::string::npos);

  const nlohmann::json si = nlohmann::json::parse(Report("json", UnitSystem::kSi));
  const nlohmann::json us = nlohmann::json::parse(Report("json", UnitSystem::kUs));
  EXPECT_FALSE(si[0].contains("units"));
  EXPECT_EQ(us[0]["units"]["system"], "us");
  EXPECT_EQ(us[0]["units"]["air_flow"], "cfm");
  // Split in two because F is a hex digit and would be read as part of the escape before it. The
  // two bytes are the degree sign in UTF-8.
  EXPECT_EQ(us[0]["units"]["temperature"],
            "\xC2\xB0"
            "F");
  // The inputs stay as the design gives them; only the results are converted.
  EXPECT_EQ(us[0]["inputs"], si[0]["inputs"]);
  EXPECT_EQ(us[0]["inputs"]["fans"]["c"]["name"], "Acme 36\", belt");
  const nlohmann::json& a = si[0]["results"];
  const nlohmann::json& b = us[0]["results"];
  EXPECT_NEAR(b["average_flow"].get<double>(), a["average_flow"].get<double>() / 0.00047194745,
              1e-8);
  EXPECT_NEAR(b["average_ver"].get<double>(), a["average_ver"].get<double>() / 0.47194745, 1e-10);
  // The second set point's first balance temperature, the 64.32 F of the text report. A
  // temperature needs the offset of 32 as well as the factor.
  EXPECT_NEAR(b["balance_temperatures"][1][0].get<double>(),
              32 + 1.8 * a["balance_temperatures"][1][0].get<double>(), 1e-10);
  // These have no unit to convert, so they must be equal exactly, not just near.
  EXPECT_EQ(b["duty_factor"], a["duty_factor"]);
  EXPECT_EQ(b["range_probabilities"], a["range_probabilities"]);
  EXPECT_EQ(b["yearly_cost"], a["yearly_cost"]);
}

}  // namespace
}  // namespace barnvent
