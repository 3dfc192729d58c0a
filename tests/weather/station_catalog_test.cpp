// The station catalogue shipped in data/, and what it is asked.
#include "weather/station_catalog.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/file_system.hpp"
#include "support/temp_dir.hpp"
#include "weather/weather_error.hpp"
#include "weather/weather_file.hpp"
#include "weather/weather_fixtures.hpp"

namespace barnvent {
namespace {

using testing::DefaultRanges;
using testing::ReadFile;

// Both paths start from the source folder named at build time, so the tests find the data files
// from any working folder.
const std::string kSource = BARNVENT_SOURCE_DIR;
const std::string kCatalogFile = kSource + "/data/" + kStationFileName;

// Reads the shipped file afresh on each call. Tests keep the result in a local variable while they
// use the Station pointers that Find, Search and Nearest return.
StationCatalog Shipped() {
  PosixFileSystem fs;
  return StationCatalog::Read(fs, kCatalogFile);
}

// Splits a line at its tabs. An empty field between two tabs is kept, but a tab at the very end
// adds none: "a", tab, tab, "b", tab gives "a", "" and "b".
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

// Every row of the reference table, with its figures, and nothing else: the
// catalogue holds the table's stations in the table's order.
TEST(StationCatalog, ShippedCatalogueHoldsEveryStationOfTheReferenceTable) {
  const StationCatalog catalog = Shipped();
  // The hours below can only be compared if both sides mean the same temperature bounds by a bin
  // number.
  EXPECT_TRUE(SameBinRanges(catalog.ranges(), DefaultRanges()));
  std::ifstream table(kSource + "/data/reference/tmy3_stations.tsv");
  std::string line;
  // The first line of the table is taken off here, so the loop sees station rows only.
  std::getline(table, line);
  std::size_t i = 0;
  while (std::getline(table, line)) {
    // This and the row size check below must stop the test, since the lines after them index both
    // vectors. The highest field used is row[22].
    ASSERT_LT(i, catalog.stations().size());
    const std::vector<std::string> row = Fields(line);
    ASSERT_EQ(row.size(), 23u);
    const Station& s = catalog.stations()[i++];
    EXPECT_EQ(s.number, row[0]);
    EXPECT_EQ(s.name, row[1]);
    EXPECT_EQ(s.state, row[2]);
    // Doubles are compared exactly. That holds for "36.1" against "36.100", which convert to the
    // same double.
    EXPECT_EQ(s.latitude, std::stod(row[4])) << s.number;
    EXPECT_EQ(s.longitude, std::stod(row[5])) << s.number;
    EXPECT_EQ(s.elevation, std::stod(row[6])) << s.number;
    // Bins count from 1: bin 1 is row[8] and bin 15 is row[22], the last field.
    for (int b = 1; b <= kBins; ++b) {
      EXPECT_EQ(s.hours[b], std::stoi(row[7 + static_cast<std::size_t>(b)]))
          << s.number << " bin " << b;
    }
  }
  // If the table could not be opened, the loop would run no times and check nothing. This count
  // makes that case fail.
  EXPECT_EQ(i, 1020u);
  EXPECT_EQ(catalog.stations().size(), 1020u);
}

// The station's row against counting its own hourly file.
TEST(StationCatalog, GreensboroRowEqualsTheCountOfItsHourlyFile) {
  const StationCatalog catalog = Shipped();
  const Station* greensboro = catalog.Find("723170");
  ASSERT_NE(greensboro, nullptr);
  EXPECT_EQ(greensboro->name, "GREENSBORO PIEDMONT TRIAD INT");
  PosixFileSystem fs;
  // Counting with the catalogue's own ranges puts both sides of the comparison in the same bins.
  const BinCounts counted = CountBinHours(
      ReadWeatherFile(fs, kSource + "/tests/weather/data/USA_NC_Greensboro_723170_TMY3.csv"),
      catalog.ranges());
  EXPECT_EQ(greensboro->hours, counted);
  // Find wants the whole number. The same five digits given to Search in the next test do match
  // this station.
  EXPECT_EQ(catalog.Find("72317"), nullptr);
  EXPECT_EQ(catalog.Find("999999"), nullptr);
}

TEST(StationCatalog, SearchMatchesNameStateOrNumberInAnyCase) {
  const StationCatalog catalog = Shipped();
  // A null `first` means that only the number of matches is checked.
  struct Case {
    const char* text;
    std::size_t count;
    const char* first;
  } const kCases[] = {
      {"greensboro", 1, "723170"}, {"GreensBoro", 1, "723170"}, {"72317", 1, "723170"},
      {"nc", 54, "702720"},        {"des moines", 1, "725460"}, {"zzzz", 0, nullptr},
      {"7231", 13, nullptr},       {"ames", 2, "727535"},
  };
  for (const auto& c : kCases) {
    const std::vector<const Station*> found = catalog.Search(c.text);
    EXPECT_EQ(found.size(), c.count) << "case " << c.text;
    // A search that wrongly finds nothing has already failed on its count, so found[0] is not
    // touched then.
    if (c.first != nullptr && !found.empty()) {
      EXPECT_EQ(found[0]->number, c.first) << "case " << c.text;
    }
  }
  // Every NC station is among the 54 (the rest have "nc" in their names).
  std::size_t in_nc = 0;
  for (const Station* s : catalog.Search("nc")) in_nc += s->state == "NC" ? 1 : 0;
  EXPECT_EQ(in_nc, 22u);
}

// Distances worked out with an independent haversine script on a sphere of
// 6371 km.
TEST(StationCatalog, NearestStationsComeNearestFirst) {
  const StationCatalog catalog = Shipped();
  // `numbers` and `km` run in parallel, nearest station first, with five entries each.
  struct Case {
    const char* name;
    double latitude;
    double longitude;
    std::vector<std::string> numbers;
    std::vector<double> km;
  } const kCases[] = {
      {"at Greensboro",
       36.1,
       -79.95,
       {"723170", "723193", "745985", "724106", "724107"},
       {0.0, 24.3, 59.6, 75.8, 107.3}},
      {"Ames IA",
       41.99,
       -93.62,
       {"725486", "725460", "725478", "725464", "725490"},
       {20.1, 51.0, 53.3, 60.5, 77.6}},
      {"Piedmont, Italy",
       45.0,
       8.0,
       {"726083", "727120", "727130", "727033", "726196"},
       {5640.8, 5643.1, 5653.8, 5666.3, 5751.1}},
  };
  for (const auto& c : kCases) {
    const std::vector<NearStation> near = catalog.Nearest(c.latitude, c.longitude, 5);
    ASSERT_EQ(near.size(), 5u) << "case " << c.name;
    for (std::size_t i = 0; i < 5; ++i) {
      EXPECT_EQ(near[i].station->number, c.numbers[i]) << "case " << c.name << " #" << i;
      // The expected distances have one decimal, so 0.05 accepts what rounds to them: 24.3 stands
      // for 24.25 to 24.35.
      EXPECT_NEAR(near[i].distance_km, c.km[i], 0.05) << "case " << c.name << " #" << i;
    }
  }
  // Asking for more stations than there are gives them all, and asking for none gives an empty
  // list.
  EXPECT_EQ(catalog.Nearest(0, 0, 5000).size(), 1020u);
  EXPECT_TRUE(catalog.Nearest(0, 0, 0).empty());
}

TEST(StationCatalog, GreatCircleDistancesOfKnownPairs) {
  // A quarter of the equator, a pole from the equator, and the far side.
  EXPECT_NEAR(GreatCircleKm(0, 0, 0, 90), 6371.0 * 3.14159265358979 / 2, 1e-6);
  EXPECT_NEAR(GreatCircleKm(0, 0, 90, 0), 6371.0 * 3.14159265358979 / 2, 1e-6);
  // The latitudes are opposite and the longitudes 180 degrees apart, so the answer is half the
  // circumference, about 20015 km. Formulas ending in an arcsine lose digits near this point, and
  // the tolerance is wider here.
  EXPECT_NEAR(GreatCircleKm(10, 20, -10, -160), 6371.0 * 3.14159265358979, 1e-3);
  // Across the date line: 1 degree of longitude at the equator.
  EXPECT_NEAR(GreatCircleKm(0, 179.5, 0, -179.5), 6371.0 * 3.14159265358979 / 180, 1e-6);
}

TEST(StationCatalog, MalformedCatalogueIsRefusedAtItsLine) {
  const std::string header =
      ReadFile(kCatalogFile).substr(0, ReadFile(kCatalogFile).find('\n') + 1);
  // Six fields for the place and 15 for the hours make 21, and the hours add up to 8760. The
  // literal is broken inside -79.950, and the two pieces join without a gap.
  const std::string good =
      "723170\tGREENSBORO\tNC\t36.100\t-79."
      "950\t273\t0\t0\t6\t59\t282\t502\t863\t1288\t1240\t1641\t1708\t937\t228\t6\t0\n";
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  } const kCases[] = {
      {"empty", "", "s: is empty"},
      {"wrong header", "usaf\tname\n" + good,
       "s:1: is not a station catalogue (wrong column names)"},
      {"field missing", header + good + "723171\tX\tNC\t36\t-79\t273\t0\n",
       "s:3: station line of 7 fields, not 21"},
      {"latitude off the globe",
       header + "723170\tX\tNC\t91\t-79."
                "950\t273\t0\t0\t6\t59\t282\t502\t863\t1288\t1240\t1641\t1708\t937\t228\t6\t0\n",
       "s:2: station line with a wrong number, place or elevation"},
      {"hours off a year",
       header + "723170\tX\tNC\t36\t-79."
                "950\t273\t1\t0\t6\t59\t282\t502\t863\t1288\t1240\t1641\t1708\t937\t228\t6\t0\n",
       "s:2: station hours add up to 8761, not 8760"},
      {"fraction of an hour",
       header + "723170\tX\tNC\t36\t-79.950\t273\t0."
                "5\t0\t6\t59\t282\t502\t863\t1288\t1240\t1641\t1708\t937\t228\t6\t0\n",
       "s:2: station hours must be whole numbers, 0 or more"},
  };
  for (const auto& c : kCases) {
    try {
      StationCatalog::Parse(c.text, "s");
      // Reached only if Parse accepts the text. The failure is recorded and the remaining cases
      // still run.
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const WeatherError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << "case " << c.name;
      EXPECT_EQ(e.status(), 65) << "case " << c.name;
    }
  }
  // The unaltered row is accepted, which shows that the refusals above come from the changes made
  // to it.
  EXPECT_EQ(StationCatalog::Parse(header + good, "s").stations().size(), 1u);
}

}  // namespace
}  // namespace barnvent
