// A design file's [location] that names a weather station or an hourly
// weather file: the hours counted when the design is read, and stored, with
// where they came from, when the design is written.
#include "design/weather_location.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "design/design_reader.hpp"
#include "design/design_writer.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::TempDir;

const std::string kSource = BARNVENT_SOURCE_DIR;
// Has to follow kSource, since globals of one file are initialized in the order they are defined.
const std::string kGreensboro = kSource + "/tests/weather/data/USA_NC_Greensboro_723170_TMY3.csv";

constexpr const char* kDesignStart = R"(format = "barnvent-design-1"

[building]
elevation = 300.0
ua = 900.0
fp = 40.0
electricity_cost = 0.10

[herd]
heat = [1200.0, -15.0, 0.2]

[fans.c]
flow = [1.65, 1.49, 1.30]
ver = [5.80, 5.13, 4.40]

[[stage]]
fans = { c = 2 }
[[stage]]
fans = { c = 4 }

[thermostat]
set_points = [12.0]

[location]
)";

// Greensboro, counted independently (see tests/weather).
const BinValues kGreensboroHours = {0,    0,    6,    59,  282, 502, 863, 1288,
                                    1240, 1641, 1708, 937, 228, 6,   0};
// Upper bounds of the 15 bins in degrees C, lowest first.
const BinValues kDefaultHighs = {-25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 35, 40, 50};

class WeatherLocationTest : public ::testing::Test {
 protected:
  // The second argument lists the folders of installed data, which is where the station catalogue
  // is found.
  WeatherLocationTest() : fs_(dir_.path(), {kSource + "/data"}) {
    std::filesystem::create_directory(dir_ / "designs");
    // The weather file is put beside the design and not in the top folder, so a path resolved from
    // the current folder would fail to find it.
    std::filesystem::copy_file(kGreensboro, dir_ / "designs" / "gso.csv");
  }

  // Each call overwrites the same design file. The options built from fs_ are what let the reader
  // accept station and weather_file keys.
  Design Read(const std::string& location) {
    dir_.Write("designs/barn.toml", kDesignStart + location);
    return ReadDesignFile(fs_, "designs/barn.toml", WeatherDesignReadOptions(fs_));
  }

  std::string Problem(const std::string& location) {
    try {
      Read(location);
    } catch (const DesignError& error) {
      return error.what();
    }
    // Matches none of the expected messages, so input accepted by mistake fails its case.
    return "no error";
  }

  TempDir dir_;
  PosixFileSystem fs_;
};

TEST_F(WeatherLocationTest, StationGivesItsCatalogueHours) {
  const Design design = Read("station = 723170\n");
  EXPECT_EQ(design.location.hours, kGreensboroHours);
  EXPECT_EQ(design.location.bin_high, kDefaultHighs);
  EXPECT_EQ(design.location.source, "station 723170 GREENSBORO PIEDMONT TRIAD INT, NC");
  EXPECT_EQ(design.location.name, "723170 GREENSBORO PIEDMONT TRIAD INT, NC");
  // A name given in the file wins over the one made from the station's number and name.
  EXPECT_EQ(Read("name = \"Home\"\nstation = 723170\n").location.name, "Home");
}

// The path is taken from the design file's folder, not the current one.
TEST_F(WeatherLocationTest, WeatherFileIsCountedFromTheDesignsFolder) {
  const Design design = Read("weather_file = \"gso.csv\"\n");
  EXPECT_EQ(design.location.hours, kGreensboroHours);
  // The source keeps the path as the design file writes it, without the folder it was resolved
  // from.
  EXPECT_EQ(design.location.source, "gso.csv");
  // Own bounds: every hour at 10 C or below in bin 1, the rest in bin 2..15
  // as the file's readings fall; the total is still a year.
  const Design own = Read(
      "weather_file = \"gso.csv\"\n"
      "bin_high = [10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24]\n");
  double total = 0;
  for (const double h : *own.location.hours) total += h;
  // 8760 is 365 days of 24 hours. The highest bound is 24, yet the file has hours above 25, so
  // those must have been counted in the last bin and not dropped.
  EXPECT_EQ(total, 8760);
  // The first eight default bins reach up to 10 degrees, and their hours add up to 3000, all of
  // which fall into the first bin here.
  EXPECT_EQ(own.location.hours->at(0), 0 + 0 + 6 + 59 + 282 + 502 + 863 + 1288);
}

TEST_F(WeatherLocationTest, WrittenDesignStoresTheHoursAndTheirSource) {
  const Design design = Read("station = 723170\n");
  const std::string written = WriteDesign(design);
  // The written file holds the counted hours as an own location and keeps the station as source
  // text, so reading it again needs neither the catalogue nor the special options.
  EXPECT_NE(written.find("own = true\n"), std::string::npos) << written;
  EXPECT_NE(written.find("source = \"station 723170 GREENSBORO PIEDMONT TRIAD INT, NC\"\n"),
            std::string::npos)
      << written;
  dir_.Write("again.toml", written);
  // Read back without any catalogue: the hours are in the file.
  PosixFileSystem bare(dir_.path());
  EXPECT_EQ(ReadDesignFile(bare, "again.toml"), design);
}

TEST_F(WeatherLocationTest, ProblemsAreRefusedAtTheKey) {
  dir_.Write("designs/bad.csv", "not weather\n");
  struct Case {
    const char* name;
    std::string location;
    // The position is that of the value of the station or weather_file key, even when the conflict
    // comes from the line after it, as with hours or bin_high beside a station. Values start after
    // "station = " in column 11 and after "weather_file = " in column 16.
    std::string message;
  } const kCases[] = {
      {"unknown station", "station = 999999\n",
       "designs/barn.toml:25:11: " + kSource + "/data/Stations.tsv: no station numbered 999999"},
      {"short number", "station = 12\n",
       "designs/barn.toml:25:11: location.station must be a six-digit station number"},
      {"hours beside a station", "station = 723170\nhours = [0,0,0,0,0,0,0,0,0,0,0,0,0,0,8760]\n",
       "designs/barn.toml:25:11: location.station gives the hours already: leave out "
       "location.hours"},
      {"other ranges for a station",
       "station = 723170\nbin_high = [-25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 35, 38, "
       "50]\n",
       "designs/barn.toml:25:11: location.bin_high: has other bin ranges than those the station "
       "hours "
       "were counted for; use an hourly weather file (EPW or TMY3 CSV) of the station instead"},
      {"file of neither format", "weather_file = \"bad.csv\"\n",
       "designs/barn.toml:25:16: designs/bad.csv: is neither an EPW nor a TMY3 CSV weather file"},
      {"missing file", "weather_file = \"none.epw\"\n",
       "designs/barn.toml:25:16: designs/none.epw: cannot be read: No such file or directory"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Problem(c.location), c.message) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
