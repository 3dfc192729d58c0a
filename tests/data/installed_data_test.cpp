/*
 * Checks how the folder of shipped data is worked out from the program's path, how a file is
 * looked up in such folders, and how the fan and bin loaders fall back to them. The fixture at the
 * end keeps the data folder and the installed folder apart, so that a test can tell which of them
 * a load read and a save wrote. Loading leaves the input and output names in the design data, and
 * they are checked before a save is tried.
 */
#include "data/installed_data.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "data/runtime_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/folder_entries.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::FaultyFileSystem;
using testing::FolderEntries;
using testing::TempDir;

TEST(InstalledData, FoldersFollowFromWhereTheProgramIs) {
  TempDir tree;
  std::filesystem::create_directories(tree / "usr/bin");
  std::filesystem::create_directories(tree / "build");
  // The presence of this file beside the program sets the build-tree case apart: build/barnvent
  // gives build/data, while usr/bin/barnvent goes one folder up and gives usr/share/barnvent. The
  // programs themselves are not created.
  tree.Write("build/CMakeCache.txt", "");
  struct Case {
    const char* name;
    std::filesystem::path program;
    std::filesystem::path folder;
  } const kCases[] = {
      {"installed under a prefix", tree / "usr/bin/barnvent", tree / "usr/share/barnvent"},
      {"in a build tree", tree / "build/barnvent", tree / "build/data"},
      {"in a folder of its own", tree / "barnvent", tree.path().parent_path() / "share/barnvent"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(InstalledDataFoldersOf(c.program), std::vector<std::filesystem::path>{c.folder})
        << "case " << c.name;
  }
}

TEST(InstalledData, RunningTestProgramGetsTheFolderBesideItsOwn) {
  // Linux links /proc/self/exe to the running executable, so the expected folder does not depend
  // on the directory the test is started from.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(InstalledDataFolders(), InstalledDataFoldersOf(program));
}

TEST(InstalledData, BuildTreeFolderHoldsTheShippedFiles) {
  const std::filesystem::path data = std::filesystem::path(BARNVENT_BINARY_DIR) / "data";
  EXPECT_EQ(testing::ReadFile(data / "Fan_VER.Dat"),
            testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data/Fan_VER.Dat"));
}

TEST(InstalledData, FirstFolderHoldingARegularFileIsTaken) {
  TempDir data;
  TempDir first;
  TempDir second;
  // A folder that bears the name sought must not end the search; the regular file in the second
  // folder is the answer.
  std::filesystem::create_directory(first / "folder.csv");
  second.Write("folder.csv", "x");
  second.Write("both.csv", "2");
  first.Write("both.csv", "1");
  // A link to a regular file counts as one, and the result is the path of the link, not of its
  // target.
  std::filesystem::create_symlink(second / "both.csv", first / "linked.csv");
  FaultyFileSystem fs(data.path(), {first.path().string(), second.path().string()});
  EXPECT_EQ(FindInstalledFile(fs, "both.csv"), (first / "both.csv").string());
  EXPECT_EQ(FindInstalledFile(fs, "folder.csv"), (second / "folder.csv").string());
  EXPECT_EQ(FindInstalledFile(fs, "linked.csv"), (first / "linked.csv").string());
  EXPECT_EQ(FindInstalledFile(fs, "none.csv"), std::nullopt);
  EXPECT_EQ(InstalledFoldersText(fs), first.path().string() + " or " + second.path().string());
}

// A shipped fan file whose model a is 1..6; the data folder has none.
class DefaultFileTest : public ::testing::Test {
 protected:
  DefaultFileTest() : fs_(data_.path(), {installed_.path().string()}) {
    installed_.Write("Fan_VER.Dat", "1 2 3 4 5 6\r\n");
    SetStartFileNames(d_);
  }

  // Both folders are declared before fs_, because members are built in this order and fs_ takes
  // their paths.
  TempDir data_;
  TempDir installed_;
  FaultyFileSystem fs_;
  DesignData d_;
};

TEST_F(DefaultFileTest, MissingFileIsReadFromTheInstalledFolderAndSavedIntoTheDataFolder) {
  LoadFanData(d_, fs_);
  EXPECT_EQ(d_.FanFlow[1][1], 1.0);
  EXPECT_EQ(d_.FanVer[3][1], 6.0);
  // The input name becomes the full installed path while the output name stays bare, which is why
  // the save below lands in the data folder.
  EXPECT_EQ(d_.FanInFileName, (installed_ / "Fan_VER.Dat").string());
  EXPECT_EQ(d_.FanOutFileName, "Fan_VER.Dat");

  d_.FanFlow[1][1] = 9;
  SaveFanData(d_, fs_);
  // 9 written in 8 columns with 2 decimals is four spaces and "9.00".
  EXPECT_EQ(data_.Read("Fan_VER.Dat").substr(0, 8), "    9.00");
  EXPECT_EQ(installed_.Read("Fan_VER.Dat"), "1 2 3 4 5 6\r\n");
  // The listing also shows that the save left no extra file in the installed folder.
  EXPECT_EQ(FolderEntries(installed_.path()), std::vector<std::string>{"Fan_VER.Dat"});
}

TEST_F(DefaultFileTest, FileOfTheDataFolderInAnyCaseComesBeforeTheDefault) {
  // The loader asks for Fan_VER.Dat, yet both names take the spelling found on disk, so input and
  // output stay the same file.
  data_.Write("fan_ver.dat", "7 7 7 7 7 7\r\n");
  LoadFanData(d_, fs_);
  EXPECT_EQ(d_.FanFlow[1][1], 7.0);
  EXPECT_EQ(d_.FanInFileName, "fan_ver.dat");
  EXPECT_EQ(d_.FanOutFileName, "fan_ver.dat");
}

TEST_F(DefaultFileTest, FileFoundNowhereNamesTheFoldersSearched) {
  // The bin files are installed nowhere.
  try {
    LoadBinTemperatures(d_, fs_);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.code(), kFileNotFound);
    EXPECT_EQ(std::string(e.what()),
              "Runtime error 002 at Bin_Temp.Dat (not in the current folder or " +
                  installed_.path().string() + ").");
  }
  // With no installed folder given, the message has no "or" part.
  FaultyFileSystem nothing_installed(data_.path());
  try {
    LoadFanData(d_, nothing_installed);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()),
              "Runtime error 002 at Fan_VER.Dat (not in the current folder).");
  }
}

}  // namespace
}  // namespace barnvent
