// A design put into the record of a run and read back, and its evaluation
// with the program's calculation.
#include "design/design_record.hpp"

#include <gtest/gtest.h>

#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "design/design_reader.hpp"
#include "support/first_design.hpp"
#include "support/temp_dir.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

// The README's first design, its fans and hours taken from the shipped data.
constexpr const char* kFirstDesign = testing::kFirstDesignToml;

class DesignRecordTest : public ::testing::Test {
 protected:
  DesignRecordTest() {
    for (const char* name : {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"}) {
      folder_.Write(name,
                    testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
    }
  }
  Design Parse(const std::string& text) { return ParseDesign(text, "barn.toml", fs_); }

  testing::TempDir folder_;
  PosixFileSystem fs_{folder_.path()};
};

// The README's results screen of this design, figure by figure in the
// screen's formats.
TEST_F(DesignRecordTest, EvaluationGivesTheFiguresOfTheResultsScreen) {
  const DesignData d = EvaluateDesign(Parse(kFirstDesign));
  ASSERT_TRUE(d.HasResult);
  EXPECT_EQ(d.CityIndex, 4);
  EXPECT_EQ(FormatReal(d.StageFlow[2][1], 8, 2), "    2.98");
  EXPECT_EQ(FormatReal(d.StageFlow[2][2], 8, 2), "   12.42");
  EXPECT_EQ(FormatReal(d.StageFlow[2][3], 8, 2), "   33.18");
  EXPECT_EQ(FormatReal(d.StageVer[1], 8, 3), "   5.130");
  EXPECT_EQ(FormatReal(d.StageVer[2], 8, 3), "   6.602");
  EXPECT_EQ(FormatReal(d.StageVer[3], 8, 3), "   8.132");
  EXPECT_EQ(FormatReal(d.BalanceTemp[1][1], 8, 2), "   11.77");
  EXPECT_EQ(FormatReal(d.BalanceTemp[1][2], 8, 2), "   11.93");
  EXPECT_EQ(FormatReal(d.BalanceTemp[2][2], 8, 2), "   17.94");
  EXPECT_EQ(FormatReal(d.BalanceTemp[2][3], 8, 2), "   17.98");
  const char* const kProbabilities[] = {"0.525760", "0.004089", "0.160059", "0.001131", "0.308962"};
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(FormatReal(d.RangeProbability[r], 8, 6), kProbabilities[r - 1]) << "range " << r;
  }
  EXPECT_EQ(FormatReal(*d.AverageFlow, 8, 2), "   13.86");
  EXPECT_EQ(FormatReal(*d.OverallDuty, 7, 4), " 0.4178");
  EXPECT_EQ(FormatReal(*d.YearlyCost, 8, 2), " 1643.01");
  EXPECT_EQ(FormatReal(*d.AverageVer, 7, 2), "   7.39");
}

TEST_F(DesignRecordTest, LocationBecomesTheCityOnlyWithTheCitysHours) {
  DesignData loaded;
  SetStartFileNames(loaded);
  LoadBinTemperatures(loaded, fs_);
  LoadFanData(loaded, fs_);
  const Design city = Parse(kFirstDesign);

  DesignData d = loaded;
  ApplyDesign(city, d);
  EXPECT_EQ(d.CityIndex, 4);
  EXPECT_EQ(d.BinHours[2][kOwnLocation], loaded.BinHours[2][kOwnLocation]);
  EXPECT_EQ(DesignFromRecord(d).location.name, "South Bend IN");
  Design back = DesignFromRecord(d);
  EXPECT_EQ(back, [&] {
    Design named = city;
    named.location.name = "South Bend IN";
    return named;
  }());

  // Other hours under the same city number: the own location, in memory.
  Design other = city;
  (*other.location.hours)[5] += 1.0;
  d = loaded;
  ApplyDesign(other, d);
  EXPECT_EQ(d.CityIndex, kOwnLocation);
  EXPECT_EQ(d.BinHours[6][kOwnLocation], (*other.location.hours)[5]);
  EXPECT_EQ(d.BinHours[6][4], loaded.BinHours[6][4]);
  EXPECT_FALSE(d.TempDataChanged);
  EXPECT_EQ(DesignFromRecord(d).location.city, 0);

  // Fan figures of the file replace the catalogue's for its models only.
  Design fans = city;
  fans.fans[2]->flow[1] = 1.5;
  d = loaded;
  ApplyDesign(fans, d);
  EXPECT_EQ(d.FanFlow[2][3], 1.5);
  EXPECT_EQ(d.FanFlow[2][1], loaded.FanFlow[2][1]);
  EXPECT_FALSE(d.FanDataChanged);
  EXPECT_EQ(d.StageFlow[2][1], 3.0);
}

}  // namespace
}  // namespace barnvent
