// `barnvent weather` run as the real program from a working folder, with the
// station catalogue of the build tree as the installed one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "support/tmux_process.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";
const std::string kShipped = std::string(BARNVENT_SOURCE_DIR) + "/data/";
const std::string kGreensboro =
    std::string(BARNVENT_SOURCE_DIR) + "/tests/weather/data/USA_NC_Greensboro_723170_TMY3.csv";

// The arguments are taken by value because the program and its subcommand are put in front of
// them: {"find", "Greensboro"} runs as barnvent weather find Greensboro. The folder becomes the
// working directory, so files the command reads or writes by bare name are the test's own.
ProcessResult RunWeather(const TempDir& folder, std::vector<std::string> args) {
  args.insert(args.begin(), {kProgram, "weather"});
  ProcessOptions options;
  options.directory = folder.path().string();
  return RunProcess(args, options);
}

TEST(WeatherCommand, FindListsStationsByNameAndByDistance) {
  const TempDir folder;
  const ProcessResult result = RunWeather(folder, {"find", "Greensboro"});
  EXPECT_EQ(result.status, 0);
  EXPECT_EQ(result.out, "723170  GREENSBORO PIEDMONT TRIAD INT  NC    36.100   -79.950    273 m\n");
  EXPECT_EQ(result.err, "");
  // A negative latitude after the option, as a user types it.
  const ProcessResult near = RunWeather(folder, {"find", "--near", "13.5,144.8", "--count", "1"});
  EXPECT_EQ(near.status, 0) << near.err;
  EXPECT_TRUE(near.out.starts_with("912120  GUAM WFO  GU")) << near.out;
  const ProcessResult south =
      RunWeather(folder, {"find", "--near", "-13.5,-144.8", "--count", "1"});
  EXPECT_EQ(south.status, 0) << south.err;
  EXPECT_TRUE(south.out.starts_with("912850  HILO INTERNATIONAL AP  HI")) << south.out;
  // The distance guards the latitude's sign. Without the longitude's sign the answer would be near
  // Guam, as above; without the latitude's, Hilo could still come first, but far closer than
  // 3860.2 km.
  EXPECT_TRUE(south.out.ends_with("    3860.2 km\n")) << south.out;
}

TEST(WeatherCommand, ShowCountsAnHourlyFile) {
  const TempDir folder;
  const ProcessResult result = RunWeather(folder, {"show", kGreensboro});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("\n    10.0 to   15.0            1240\n"), std::string::npos)
      << result.out;
  // 365 days of 24 hours, so an hour skipped or counted twice shows here even if the row above is
  // right.
  EXPECT_NE(result.out.find("\n             Total            8760\n"), std::string::npos);
  const ProcessResult unknown = RunWeather(folder, {"show", "000000"});
  EXPECT_EQ(unknown.status, 65);
  EXPECT_TRUE(unknown.err.ends_with("Stations.tsv: no station numbered 000000\n")) << unknown.err;
}

TEST(WeatherCommand, UseWritesTheOwnLocationFile) {
  const TempDir folder;
  // Working copies, so that the command's writing leaves the shipped files alone and they can
  // serve as the reference below.
  folder.Write("Bin_Temp.Dat", ReadFile(kShipped + "Bin_Temp.Dat"));
  folder.Write("OthrTemp.Dat", ReadFile(kShipped + "OthrTemp.Dat"));
  const ProcessResult dry = RunWeather(folder, {"use", "723170", "--dry-run"});
  EXPECT_EQ(dry.status, 0) << dry.err;
  // A dry run succeeds but leaves the file byte for byte as it was.
  EXPECT_EQ(folder.Read("OthrTemp.Dat"), ReadFile(kShipped + "OthrTemp.Dat"));
  const ProcessResult result = RunWeather(folder, {"use", "723170"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_TRUE(result.out.ends_with("Wrote OthrTemp.Dat.\n")) << result.out;
  // Fifteen counts, each right-aligned in five characters, then CR LF. The ninth, 1240, is the 10
  // to 15 row that the hourly file gives above, and together they make 8760 hours.
  EXPECT_EQ(folder.Read("OthrTemp.Dat"),
            "    0    0    6   59  282  502  863 1288 1240 1641 1708  937  228    6    0\r\n");
}

}  // namespace
}  // namespace barnvent::testing
