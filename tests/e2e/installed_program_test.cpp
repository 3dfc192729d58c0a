// The installed program and its default data files: a copy installed under a
// prefix of its own runs in an empty folder on the defaults and saves into
// that folder, and `barnvent init` copies the defaults there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"
#include "support/tmux_journey.hpp"
#include "support/tmux_process.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";
// Kept in sorted order, because the forced init test compares this list directly with the sorted
// result of Entries.
const char* const kDataFiles[] = {"Bin_Temp.Dat", "Fan_VER.Dat", "OthrTemp.Dat"};

// Reads from the source tree, not the build or install tree, so a copy is compared with the file
// it was made from.
std::string Shipped(const char* name) {
  return ReadFile(fs::path(BARNVENT_SOURCE_DIR) / "data" / name);
}

// Directory iteration has no fixed order, so the names are sorted to make whole-list comparisons
// stable. Every entry counts, so a leftover temporary file would fail those comparisons.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(InstalledProgram, InitCopiesTheDefaultsAndReplacesThemOnlyWhenForced) {
  const TempDir folder;
  ProcessOptions options;
  options.directory = folder.path().string();
  const ProcessResult first = RunProcess({kProgram, "init"}, options);
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.err, "");
  for (const char* name : kDataFiles) {
    EXPECT_EQ(folder.Read(name), Shipped(name)) << name;
    EXPECT_NE(first.out.find(std::string(name) + ": copied from "), std::string::npos) << first.out;
  }

  // Text that differs from the shipped file makes both outcomes visible: a refused init must leave
  // it, a forced one must replace it.
  folder.Write("OthrTemp.Dat", "my own hours\r\n");
  const ProcessResult again = RunProcess({kProgram, "init"}, options);
  EXPECT_EQ(again.status, 73);
  // Empty output means that no file was reported as copied in the refused run.
  EXPECT_EQ(again.out, "");
  EXPECT_NE(again.err.find("barnvent init: OthrTemp.Dat is there already; --force replaces it\n"),
            std::string::npos)
      << again.err;
  EXPECT_EQ(folder.Read("OthrTemp.Dat"), "my own hours\r\n");

  const ProcessResult forced = RunProcess({kProgram, "init", "--force"}, options);
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(folder.Read("OthrTemp.Dat"), Shipped("OthrTemp.Dat"));
  EXPECT_EQ(Entries(folder.path()),
            (std::vector<std::string>(std::begin(kDataFiles), std::end(kDataFiles))));
}

TEST(InstalledProgram, InstalledCopyRunsOnTheDefaultsAndSavesIntoTheCurrentFolder) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const TempDir prefix;
  const ProcessResult install =
      RunProcess({"cmake", "--install", BARNVENT_BINARY_DIR, "--prefix", prefix.path().string()});
  ASSERT_EQ(install.status, 0) << install.out << install.err;
  const fs::path installed = prefix / "share/barnvent";
  ASSERT_EQ(ReadFile(installed / "Fan_VER.Dat"), Shipped("Fan_VER.Dat"));

  SessionOptions options;
  options.command = {(prefix / "bin/barnvent").string()};
  // Leaves the working folder without data files, so the run has to fall back on the installed
  // defaults.
  options.copy_data_files = false;
  TmuxSession session(options);
  session.Start();
  PassIntroduction(session);
  RunToFanSaveQuestion(session);
  // A fatal assertion inside a helper returns only from that helper, so the test has to stop
  // itself here.
  if (HasFatalFailure()) return;
  // The question names the file the save writes: the one in the folder.
  EXPECT_TRUE(session.Capture().Contains("data in file Fan_VER.Dat or <N>"))
      << session.Capture().Dump();
  session.Type("y");
  ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
  EXPECT_EQ(session.ExitStatus(), 0);

  // The two data files that were not edited must not appear here, nor any temporary file of the
  // save.
  EXPECT_EQ(Entries(session.work().path()), std::vector<std::string>{"Fan_VER.Dat"});
  // The first line is six fields of 8 columns, 48 characters, plus CR and LF: 50 in all.
  EXPECT_EQ(session.work().Read("Fan_VER.Dat").substr(0, 50),
            "    0.60    0.50    0.40    4.80    4.00    3.20\r\n");
  // The save must leave the installed defaults as they were, although the run started from them.
  for (const char* name : kDataFiles) EXPECT_EQ(ReadFile(installed / name), Shipped(name)) << name;
}

}  // namespace
}  // namespace barnvent::testing
