// The data files shipped in data/: built from the reference tables of bin
// hours, bin ranges and fan figures, in the program's own written forms.
#include <gtest/gtest.h>

#include <string>

#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "data/file_system.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::ReadFile;
using testing::TempDir;

const std::string kShipped = std::string(BARNVENT_SOURCE_DIR) + "/data";

// Reads the shipped files anew for each test through the real file system. The file names are set
// before the two loaders run, because the loaders take them from the design data.
class DefaultDataTest : public ::testing::Test {
 protected:
  DefaultDataTest() : shipped_(kShipped) {
    SetStartFileNames(d_);
    LoadBinTemperatures(d_, shipped_);
    LoadFanData(d_, shipped_);
  }

  PosixFileSystem shipped_;
  DesignData d_;
};

struct HoursCase {
  const char* name;
  int location;
  int bin;
  double hours;
};

// Figures of the reference table of bin hours.
const HoursCase kHoursCases[] = {
    {"Tucson bin 15", 1, 15, 25},      {"Denver bin 3", 2, 3, 25},
    {"Orlando bin 11", 3, 11, 3192},   {"South Bend bin 2", 4, 2, 5},
    {"Fort Knox bin 9", 5, 9, 1231},   {"Laurel bin 4", 6, 4, 85},
    {"Duluth bin 1", 7, 1, 87},        {"Billings bin 14", 8, 14, 34},
    {"Syracuse bin 5", 9, 5, 739},     {"Eugene bin 8", 10, 8, 2476},
    {"Des Moines bin 7", 11, 7, 1307}, {"Des Moines bin 15", 11, 15, 0},
};

TEST_F(DefaultDataTest, BinHoursAreTheReferenceFigures) {
  for (const HoursCase& c : kHoursCases) {
    // The bin is the first index and the location the second, the reverse of their order in
    // HoursCase.
    EXPECT_EQ(d_.BinHours[c.bin][c.location], c.hours) << "case " << c.name;
  }
}

TEST_F(DefaultDataTest, EveryLocationHasTheHoursOfAWholeYear) {
  for (int c = 1; c <= 11; ++c) {
    double sum = 0;
    for (int b = 1; b <= 15; ++b) sum += d_.BinHours[b][c];
    // 365 days of 24 hours make 8760. Sums of whole hours are exact in a double, so no tolerance
    // is needed.
    EXPECT_EQ(sum, 8760.0) << "location " << c;
  }
}

TEST_F(DefaultDataTest, RangesRiseFromMinus40To50) {
  // Sixteen bounds serve fifteen bins: bin b runs from bounds[b - 1] to bounds[b], so bin 1 is -40
  // to -25 and bin 15 is 40 to 50. Sharing the bounds rules out gaps and overlaps.
  const double bounds[] = {-40, -25, -20, -15, -10, -5, 0, 5, 10, 15, 20, 25, 30, 35, 40, 50};
  for (int b = 1; b <= 15; ++b) {
    EXPECT_EQ(d_.BinRange[b], (BinRangeRecord{bounds[b - 1], bounds[b]})) << "bin " << b;
  }
}

// Levels 1, 2 and 3 stand for 0, 12.5 and 25 Pa, and models 1 to 10 for the letters a to j. The
// flag picks FanFlow when true and FanVer when false.
struct FanCase {
  const char* name;
  bool flow;
  int level;
  int model;
  double value;
};

// Figures of the reference table of fans.
const FanCase kFanCases[] = {
    {"a flow at 0 Pa", true, 1, 1, 0.59},     {"d flow at 25 Pa", true, 3, 4, 2.22},
    {"g flow at 12.5 Pa", true, 2, 7, 10.38}, {"j flow at 12.5 Pa", true, 2, 10, 13.45},
    {"c VER at 0 Pa", false, 1, 3, 5.80},     {"e VER at 12.5 Pa", false, 2, 5, 7.26},
    {"g VER at 12.5 Pa", false, 2, 7, 9.44},  {"j VER at 25 Pa", false, 3, 10, 9.44},
};

TEST_F(DefaultDataTest, FanFiguresAreTheReferenceFigures) {
  for (const FanCase& c : kFanCases) {
    const double value = c.flow ? d_.FanFlow[c.level][c.model] : d_.FanVer[c.level][c.model];
    EXPECT_EQ(value, c.value) << "case " << c.name;
  }
}

// Loading and saving again must give the shipped bytes exactly, so a file with equal numbers but
// other spacing or line ends fails.
TEST_F(DefaultDataTest, WritableFilesAreInTheProgramsOwnForm) {
  TempDir dir;
  PosixFileSystem fs(dir.path());
  SaveFanData(d_, fs);
  SaveOwnTemperatures(d_, fs);
  EXPECT_EQ(dir.Read("Fan_VER.Dat"), ReadFile(kShipped + "/Fan_VER.Dat"));
  EXPECT_EQ(dir.Read("OthrTemp.Dat"), ReadFile(kShipped + "/OthrTemp.Dat"));
}

TEST_F(DefaultDataTest, BinFileHasTwentyFiveLinesEndedByCrLf) {
  const std::string file = ReadFile(kShipped + "/Bin_Temp.Dat");
  int lines = 0;
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (file[i] == '\n') {
      // The test for i above 0 keeps the look at the preceding byte inside the string when the
      // file starts with LF.
      EXPECT_TRUE(i > 0 && file[i - 1] == '\r') << "LF without CR at byte " << i;
      ++lines;
    }
  }
  EXPECT_EQ(lines, 25);
  // Counting LFs alone would miss stray bytes after the last line.
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
}

}  // namespace
}  // namespace barnvent
