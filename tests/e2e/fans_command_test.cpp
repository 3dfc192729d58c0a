// barnvent fans import and fans list as a user runs them: the real program in
// a folder of its own, without a terminal.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"
#include "support/tmux_process.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

TEST(FansCommand, ImportThenListInUsUnitsThenARefusedTable) {
  const TempDir folder;
  std::filesystem::copy_file(BARNVENT_SOURCE_DIR "/data/Fan_VER.Dat", folder / "Fan_VER.Dat");
  const std::string shipped = folder.Read("Fan_VER.Dat");
  folder.Write("lab.csv",
               "name,cfm_0,cfm_0.05,cfm_0.10,watts_0,watts_0.05,watts_0.10\r\n"
               "\"Box fan 52\"\", 1 hp\",24000,22500,20800,1200,1250,1300\r\n");
  ProcessOptions options;
  options.directory = folder.path().string();

  // 24000 cfm = 11.3267388 m3/s; 24000 / 1200 W = 20 cfm/W = 9.438949;
  // 22500 / 1250 = 18 cfm/W = 8.4950541; 20800 / 1300 = 16 cfm/W = 7.5511592.
  const ProcessResult import =
      RunProcess({kProgram, "fans", "import", "lab.csv", "--into", "g"}, options);
  ASSERT_EQ(import.status, 0) << import.err;
  EXPECT_EQ(import.err, "");
  EXPECT_NE(
      import.out.find("\ng      Box fan 52\", 1 hp      11.33         10.62        9.82      9.44"
                      "         8.50       7.55\n"),
      std::string::npos)
      << import.out;
  // Models g to j came from the table's one row and the shipped file.
  const std::string written = folder.Read("Fan_VER.Dat");
  EXPECT_EQ(written.substr(300, 50), "   11.33   10.62    9.82    9.44    8.50    7.55\r\n");
  EXPECT_EQ(written.substr(0, 300), shipped.substr(0, 300));
  EXPECT_EQ(written.substr(350), shipped.substr(350));
  EXPECT_EQ(folder.Read("Fan_VER.names"), "\n\n\n\n\n\nBox fan 52\", 1 hp\n\n\n\n");

  // 11.33 m3/s = 24007 cfm; 9.44 m3/s per kW = 20.00 cfm/W.
  const ProcessResult list = RunProcess({kProgram, "fans", "list", "--units", "us"}, options);
  ASSERT_EQ(list.status, 0) << list.err;
  EXPECT_NE(list.out.find("\ng      Box fan 52\", 1 hp       24007"), std::string::npos)
      << list.out;
  EXPECT_NE(list.out.find("not measured"), std::string::npos);

  folder.Write("bad.csv",
               "name,cfm_0,cfm_0.05,cfm_0.10,watts_0,watts_0.05,watts_0.10\nX,1,2,3,4,5,6\n");
  const ProcessResult bad = RunProcess({kProgram, "fans", "import", "bad.csv"}, options);
  EXPECT_EQ(bad.status, 65);
  EXPECT_EQ(bad.out, "");
  EXPECT_EQ(bad.err.substr(0, 10), "bad.csv:2:");
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
  EXPECT_EQ(folder.Read("Fan_VER.Dat"), written);

  const ProcessResult usage = RunProcess({kProgram, "fans"}, options);
  EXPECT_EQ(usage.status, 64);
}

}  // namespace
}  // namespace barnvent::testing
