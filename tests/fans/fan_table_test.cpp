/*
 * Gives short CSV texts to ReadFanTable and checks the fans it returns or the exact message of the
 * FanDataError it throws. The header settles the unit system and which columns hold air flow, VER
 * or power. Figures come back as m3/s and m3/s per kW without rounding, and Written rounds them as
 * the fan file does, so that results can be compared with two-decimal values. A row limit changes
 * what happens to a long table: the rest is counted instead of refused.
 */
#include "fans/fan_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fans/fan_data_error.hpp"

namespace barnvent {
namespace {

// The six figures of a fan as the fan file will hold them.
std::vector<double> Written(const ImportedFan& fan) {
  std::vector<double> figures;
  // The figures are indexed from 1 to 3 in order of pressure: 0, 12.5 and 25 Pa.
  for (int p = 1; p <= 3; ++p) figures.push_back(AsWrittenInFanFile(fan.flow[p]));
  for (int p = 1; p <= 3; ++p) figures.push_back(AsWrittenInFanFile(fan.ver[p]));
  return figures;
}

// The SI figures below were worked out in decimal arithmetic from 1 cfm =
// 0.00047194745 m3/s and 1 cfm/W = 0.47194745 m3/s per kW. The first row's
// figures lie within 4e-7 of a rounding tie, on either side, so a factor off
// in its seventh digit shows.
TEST(FanTable, UsFiguresConvertToTheLastWrittenDigit) {
  const std::string csv =
      "name,cfm_0,cfm_0.05,cfm_0.10,cfm_per_w_0,cfm_per_w_0.05,cfm_per_w_0.10\r\n"
      "Near ties,9990.519,9121.778,8253.038,20.012821,18.656739,16.982823\r\n"
      "Round figures,10000,9000,8000,20,18,16\r\n";
  const FanTable table = ReadFanTable(csv, "lab.csv");
  EXPECT_EQ(table.units, UnitSystem::kUs);
  ASSERT_EQ(table.fans.size(), 2u);
  EXPECT_EQ(table.fans[0].name, "Near ties");
  // 9990.519 cfm is 4.71499997 m3/s and must give 4.71, while 8253.038 cfm is 3.89500024 m3/s and
  // must give 3.90.
  EXPECT_EQ(Written(table.fans[0]), (std::vector<double>{4.71, 4.30, 3.90, 9.44, 8.81, 8.02}));
  EXPECT_EQ(Written(table.fans[1]), (std::vector<double>{4.72, 4.25, 3.78, 9.44, 8.50, 7.55}));
  // The table itself keeps the full value; the two decimals above come from Written.
  EXPECT_DOUBLE_EQ(table.fans[1].flow[1], 4.7194745);
  EXPECT_DOUBLE_EQ(table.fans[1].ver[1], 9.438949);
  EXPECT_EQ(table.fans[1].line, 3);
}

struct FormCase {
  const char* name;
  std::string csv;
  // Three air flows and then three VERs, each in order of pressure, whatever the order of the
  // columns.
  std::vector<double> written;
};

TEST(FanTable, BothHeaderStylesAndThePowerFormsAreRead) {
  // Where a pressure has no VER column, VER is air flow over power, as in 4.2 / 0.6 = 7.0. The
  // choice is made for each pressure, so one table may use both forms. The pressure in a header is
  // compared as a number, which lets ver_12.50 stand for ver_12.5.
  const FormCase kCases[] = {
      {"SI with VER",
       "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\nF,5.2,4.7,4.2,8.1,7.3,6.4\n",
       {5.2, 4.7, 4.2, 8.1, 7.3, 6.4}},
      {"SI with kW: VER = 4.7 / 0.5 and so on",
       "name,flow_0,flow_12.5,flow_25,kw_0,kw_12.5,kw_25\nF,5,4.7,4.2,0.5,0.5,0.6\n",
       {5.0, 4.7, 4.2, 10.0, 9.4, 7.0}},
      // 10000 cfm / 500 W = 20 cfm/W = 9.438949; 9000 / 480 = 18.75 cfm/W =
      // 8.84901469; 8000 / 470 = 17.0212766 cfm/W = 8.03314808.
      {"US with watts",
       "name,cfm_0,cfm_0.05,cfm_0.10,watts_0,watts_0.05,watts_0.10\nF,10000,9000,8000,500,480,"
       "470\n",
       {4.72, 4.25, 3.78, 9.44, 8.85, 8.03}},
      {"VER where given, power elsewhere",
       "name,flow_0,flow_12.5,flow_25,ver_0,kw_12.5,kw_25\nF,5,4.7,4.2,8,0.5,0.6\n",
       {5.0, 4.7, 4.2, 8.0, 9.4, 7.0}},
      {"VER wins over power at the same pressure",
       "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25,kw_0,kw_12.5,kw_25\nF,5,4.7,4.2,8,7,6,"
       "9,9,9\n",
       {5.0, 4.7, 4.2, 8.0, 7.0, 6.0}},
      {"any case, any order, blanks, extra columns, pressure as a number",
       "Maker,  VER_25 ,ver_12.50,Ver_0,Flow_25,FLOW_12.5,flow_0,Name,Notes\n"
       "X, 6.4 ,7.3,8.1,4.2,4.7, 5.2 ,F,\"tested 2024, lab 3\"\n",
       {5.2, 4.7, 4.2, 8.1, 7.3, 6.4}},
      {"US pressure written 0.1",
       "name,cfm_0,cfm_0.05,cfm_0.1,cfm_per_w_0,cfm_per_w_0.05,cfm_per_w_0.1\nF,10000,9000,8000,20,"
       "18,16\n",
       {4.72, 4.25, 3.78, 9.44, 8.50, 7.55}},
      {"flows equal at two pressures",
       "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\nF,5,5,4,8,8,7\n",
       {5.0, 5.0, 4.0, 8.0, 8.0, 7.0}},
  };
  for (const FormCase& c : kCases) {
    const FanTable table = ReadFanTable(c.csv, "t.csv");
    // Stops the test when the count is wrong, because the next line takes the first fan.
    ASSERT_EQ(table.fans.size(), 1u) << "case " << c.name;
    EXPECT_EQ(Written(table.fans[0]), c.written) << "case " << c.name;
  }
}

TEST(FanTable, QuotedNamesKeepTheirCommasAndQuotes) {
  const FanTable table = ReadFanTable(
      "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\n"
      "\"Acme 36\"\", belt, galv.\",5,4.7,4.2,8,7,6\n"
      ",5,4.7,4.2,8,7,6\n"
      "  B\xC3\xB8rge 1200  ,5,4.7,4.2,8,7,6\n",
      "t.csv");
  ASSERT_EQ(table.fans.size(), 3u);
  // The doubled quote becomes one. Below, an empty name is accepted, and the blanks around an
  // unquoted name are removed.
  EXPECT_EQ(table.fans[0].name, "Acme 36\", belt, galv.");
  EXPECT_EQ(table.fans[1].name, "");
  EXPECT_EQ(table.fans[2].name, "B\xC3\xB8rge 1200");
}

TEST(FanTable, RowLimitReadsTheFirstRowsAndCountsTheRest) {
  std::string csv = "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\n";
  for (int i = 1; i <= 12; ++i) csv += "F" + std::to_string(i) + ",5,4.7,4.2,8,7,6\n";
  csv += "bad,x,,,,,\n";  // never read
  const FanTable table = ReadFanTable(csv, "t.csv", 3);
  ASSERT_EQ(table.fans.size(), 3u);
  EXPECT_EQ(table.fans[2].name, "F3");
  EXPECT_EQ(table.rows_left_out, 10);
  EXPECT_EQ(table.first_line_left_out, 5);
}

struct RefusalCase {
  const char* name;
  std::string csv;
  const char* message;
};

// Both headers are complete and valid, so in the cases that use them the fault lies in the rows
// added after them.
constexpr const char* kSi = "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\n";
constexpr const char* kUs =
    "name,cfm_0,cfm_0.05,cfm_0.10,cfm_per_w_0,cfm_per_w_0.05,cfm_per_w_0.10\n";

TEST(FanTable, EachFaultIsOneLineWithItsPlace) {
  // Copies as std::string let the cases below append rows with +, which two character pointers
  // cannot do.
  const std::string si = kSi;
  const std::string us = kUs;
  std::string eleven = si;
  for (int i = 1; i <= 11; ++i) eleven += "F,5,4.7,4.2,8,7,6\n";
  // Columns count characters: in "F,5,4.7,4.2,8,seven,6" the word starts at 15, and a short row of
  // 13 characters is placed just past its end, at 14. A rise in air flow is reported at the higher
  // pressure, so for "Box 48" it is the 9000 at column 13. A flow of 8 cfm is about 0.0038 m3/s,
  // which two decimals would turn into 0.00. VER limits are set in SI, and US messages give both
  // units.
  const RefusalCase kCases[] = {
      {"empty file", "", "t.csv:1:1: the file holds no header line"},
      {"header only", si, "t.csv:2:1: the table holds no fans"},
      {"no name column", "flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\n5,4,3,8,7,6\n",
       "t.csv:1:1: the header has no name column"},
      {"missing flow column", "name,flow_0,flow_25,ver_0,ver_12.5,ver_25\nF,5,3,8,7,6\n",
       "t.csv:1:1: the header has no column flow_12.5"},
      {"missing VER and power",
       "name,cfm_0,cfm_0.05,cfm_0.10,cfm_per_w_0,cfm_per_w_0.10\nF,3,2,1,8,6\n",
       "t.csv:1:1: the header has no column cfm_per_w_0.05 (or watts_0.05)"},
      {"unknown unit", "name,m3h_0,m3h_12.5,m3h_25\nF,5,4,3\n",
       "t.csv:1:6: unknown unit \"m3h\" in column header \"m3h_0\"; air flows are flow_0, "
       "flow_12.5, flow_25 (m3/s) or cfm_0, cfm_0.05, cfm_0.10 (cfm)"},
      {"no figures at all", "name,notes\nF,x\n",
       "t.csv:1:1: the header names no air flow columns; air flows are flow_0, flow_12.5, "
       "flow_25 (m3/s) or cfm_0, cfm_0.05, cfm_0.10 (cfm)"},
      {"unknown pressure", "name,cfm_0,cfm_12.5,cfm_0.10\nF,3,2,1\n",
       "t.csv:1:12: unknown pressure in column header \"cfm_12.5\": cfm columns are cfm_0, "
       "cfm_0.05 and cfm_0.10"},
      {"SI and US mixed",
       "name,flow_0,flow_12.5,flow_25,cfm_per_w_0,ver_12.5,ver_25\nF,5,4,3,8,7,6\n",
       "t.csv:1:31: column \"cfm_per_w_0\" is in other units than column \"flow_0\"; a table is "
       "all SI (flow_, ver_, kw_) or all US (cfm_, cfm_per_w_, watts_)"},
      {"column twice",
       "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25,FLOW_0\nF,5,4,3,8,7,6,5\n",
       "t.csv:1:53: column \"flow_0\" appears twice (columns 2 and 8)"},
      {"eleven fans", eleven,
       "t.csv:12:1: the table holds 11 fans, the catalogue ten (a to j); --into picks the letters "
       "that the first rows take"},
      {"not a number", si + "F,5,4.7,4.2,8,seven,6\n",
       "t.csv:2:15: not a number: \"seven\" in column ver_12.5"},
      {"thousands separator", us + "F,\"10,000\",9000,8000,20,18,16\n",
       "t.csv:2:3: not a number: \"10,000\" in column cfm_0"},
      {"empty figure", si + "F,5,,4.2,8,7,6\n", "t.csv:2:5: no air flow in column flow_12.5"},
      {"short row", si + "F,5,4.7,4.2,8\n", "t.csv:2:14: the row ends before column ver_12.5"},
      {"negative", si + "F,5,4.7,-4.2,8,7,6\n",
       "t.csv:2:9: negative air flow -4.2 in column flow_25"},
      {"zero flow", si + "Named,0,0,0,8,7,6\n", "t.csv:2:7: air flow of 0 in column flow_0"},
      {"zero VER", si + "Named,5,4,3,8,0,6\n", "t.csv:2:15: VER of 0 in column ver_12.5"},
      {"zero power", "name,flow_0,flow_12.5,flow_25,kw_0,kw_12.5,kw_25\nF,5,4,3,0.5,0,0.5\n",
       "t.csv:2:13: power of 0 in column kw_12.5"},
      {"flow lost in two decimals", us + "Tiny,8,7,6,20,18,16\n",
       "t.csv:2:6: air flow 8 cfm is 0.00 m3/s in the fan file's two decimals"},
      {"flows rise: columns swapped", us + "Box 48,8000,9000,10000,20,18,16\n",
       "t.csv:2:13: the air flow of \"Box 48\" rises with pressure, from 8000 at 0 to 9000 at 0.05 "
       "in. w.c.; are the columns swapped?"},
      {"flows rise at the last pressure", si + ",5,4,4.5,8,7,6\n",
       "t.csv:2:6: the air flow of this fan rises with pressure, from 4 at 12.5 to 4.5 at 25 Pa; "
       "are the columns swapped?"},
      {"VER too high in SI", si + "F,5,4,3,41,7,6\n",
       "t.csv:2:9: VER 41 m3/s per kW is implausibly high (above 40.00 m3/s per kW)"},
      {"VER too low in SI", si + "F,5,4,3,8,7,0.99\n",
       "t.csv:2:13: VER 0.99 m3/s per kW is implausibly low (below 1.00 m3/s per kW)"},
      // 90 cfm/W = 42.4752705 m3/s per kW; 40 / 0.47194745 = 84.755 cfm/W.
      {"VER too high in US", us + "F,10000,9000,8000,90,18,16\n",
       "t.csv:2:19: VER 90 cfm/W (42.48 m3/s per kW) is implausibly high (above 40.00 m3/s per "
       "kW, 84.76 cfm/W)"},
      // 10000 cfm / 5000 W = 2 cfm/W = 0.9438949 m3/s per kW; 1 / 0.47194745 = 2.119 cfm/W.
      {"VER from watts too low",
       "name,cfm_0,cfm_0.05,cfm_0.10,watts_0,watts_0.05,watts_0.10\n"
       "F,10000,9000,8000,5000,480,470\n",
       "t.csv:2:19: VER 2.00 cfm/W (0.94 m3/s per kW) from 10000 cfm and 5000 W is implausibly "
       "low (below 1.00 m3/s per kW, 2.12 cfm/W)"},
      {"line break in a name", si + "\"Two\nlines\",5,4,3,8,7,6\n",
       "t.csv:2:1: a fan's name cannot hold a line break or other control character"},
  };
  for (const RefusalCase& c : kCases) {
    try {
      ReadFanTable(c.csv, "t.csv");
      // Reached when the table was accepted; the failure is recorded and the loop goes on, so one
      // run shows every case that misses its error.
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const FanDataError& error) {
      EXPECT_STREQ(error.what(), c.message) << "case " << c.name;
    }
  }
}

}  // namespace
}  // namespace barnvent
