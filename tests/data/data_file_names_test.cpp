/*
 * Checks that the fixed data file names are matched to the letter case found in the folder, and
 * that loads and saves then use that same file. SetStartFileNames supplies the names and the
 * loaders replace them with the matching entries; an output name follows its input when both were
 * equal before the load. Saves write to the output name, so they replace the file that was read
 * instead of adding a second one in another case. Some cases put names that differ just in case
 * into one folder, which needs a file system that tells them apart.
 */
#include "data/data_file_names.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/bin_file.hpp"
#include "data/fan_file.hpp"
#include "support/faulty_file_system.hpp"
#include "support/folder_entries.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::FaultyFileSystem;
using testing::FolderEntries;
using testing::TempDir;

TEST(DataFileNames, StartSetsTheFiveNamesAndClearsTheFlags) {
  DesignData d;
  // Wrong names and raised flags first, so that a field SetStartFileNames left alone would show.
  d.FanInFileName = d.FanOutFileName = d.BinTempFileName = "x";
  d.OwnTempInFileName = d.OwnTempOutFileName = "y";
  d.FanDataChanged = d.TempDataChanged = true;
  SetStartFileNames(d);
  EXPECT_EQ(d.FanInFileName, "Fan_VER.Dat");
  EXPECT_EQ(d.FanOutFileName, "Fan_VER.Dat");
  EXPECT_EQ(d.BinTempFileName, "Bin_Temp.Dat");
  EXPECT_EQ(d.OwnTempInFileName, "OthrTemp.Dat");
  EXPECT_EQ(d.OwnTempOutFileName, "OthrTemp.Dat");
  EXPECT_FALSE(d.FanDataChanged);
  EXPECT_FALSE(d.TempDataChanged);
}

struct MatchCase {
  const char* name;
  std::vector<std::string> entries;
  std::string expected;
};

// The whole name has to match, so a shorter or longer one does not count. Capitals come before
// small letters in byte order ('F' is 0x46, 'f' is 0x66), which is why FAN_VER.DAT beats
// fan_ver.dat when the exact name is absent.
const MatchCase kMatchCases[] = {
    {"exact name", {"Fan_VER.Dat", "Bin_Temp.Dat"}, "Fan_VER.Dat"},
    {"capitals", {"FAN_VER.DAT"}, "FAN_VER.DAT"},
    {"small letters", {"Bin_Temp.Dat", "fan_ver.dat"}, "fan_ver.dat"},
    {"exact name wins over another case",
     {"FAN_VER.DAT", "Fan_VER.Dat", "fan_ver.dat"},
     "Fan_VER.Dat"},
    {"first in byte order among several", {"fan_ver.dat", "FAN_VER.DAT"}, "FAN_VER.DAT"},
    {"no match keeps the name", {"Fan_VER.Da", "Fan_VER.Dat.bak"}, "Fan_VER.Dat"},
    {"empty folder keeps the name", {}, "Fan_VER.Dat"},
};

TEST(DataFileNames, ActualNameMatchesTheFolderIgnoringCase) {
  for (const MatchCase& c : kMatchCases) {
    TempDir dir;
    for (const std::string& entry : c.entries) dir.Write(entry, "1\r\n");
    FaultyFileSystem fs(dir.path());
    EXPECT_EQ(ActualFileName(fs, "Fan_VER.Dat"), c.expected) << "case " << c.name;
  }
}

TEST(DataFileNames, RegularFileIsTakenBeforeAFolderOfTheName) {
  // The kind of entry counts before its spelling: a file in another case beats a folder of the
  // exact name, and in the first case the folder would have won by byte order. A folder's name is
  // returned when no file matches.
  struct Case {
    const char* name;
    std::vector<std::string> folders;
    std::vector<std::string> files;
    std::vector<std::string> links;  // each to the first file
    std::string expected;
  } const kCases[] = {
      {"folder in capitals, file in small letters",
       {"FAN_VER.DAT"},
       {"fan_ver.dat"},
       {},
       "fan_ver.dat"},
      {"folder of the exact name", {"Fan_VER.Dat"}, {"FAN_VER.DAT"}, {}, "FAN_VER.DAT"},
      {"link to a file counts as a file", {"FAN_VER.DAT"}, {"x"}, {"fan_ver.dat"}, "fan_ver.dat"},
      {"only a folder", {"FAN_VER.DAT"}, {}, {}, "FAN_VER.DAT"},
  };
  for (const Case& c : kCases) {
    TempDir dir;
    for (const std::string& folder : c.folders) std::filesystem::create_directory(dir / folder);
    for (const std::string& file : c.files) dir.Write(file, "1\r\n");
    // Links come after the files because they point to files[0], so a case with links needs at
    // least one file. The target is a bare name, which resolves in the link's own folder.
    for (const std::string& link : c.links) std::filesystem::create_symlink(c.files[0], dir / link);
    FaultyFileSystem fs(dir.path());
    EXPECT_EQ(ActualFileName(fs, "Fan_VER.Dat"), c.expected) << "case " << c.name;
  }
}

TEST(DataFileNames, FileInCapitalsIsReadAndWrittenBackUnderItsOwnName) {
  TempDir dir;
  dir.Write("FAN_VER.DAT", "1 2 3 4 5 6\r\n");
  FaultyFileSystem fs(dir.path());
  DesignData d;
  SetStartFileNames(d);
  LoadFanData(d, fs);
  // Of the six numbers on the line, the first lands in FanFlow[1][1] and the last in FanVer[3][1].
  EXPECT_EQ(d.FanFlow[1][1], 1.0);
  EXPECT_EQ(d.FanVer[3][1], 6.0);
  EXPECT_EQ(d.FanInFileName, "FAN_VER.DAT");
  EXPECT_EQ(d.FanOutFileName, "FAN_VER.DAT");

  SaveFanData(d, fs);
  // Saving under the start name would leave two entries here.
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"FAN_VER.DAT"});
  // Six fields of eight characters and CR LF make 6 * 8 + 2 = 50, the first line; the rest of the
  // file is not compared.
  EXPECT_EQ(dir.Read("FAN_VER.DAT").substr(0, 50),
            "    1.00    2.00    3.00    4.00    5.00    6.00\r\n");
}

TEST(DataFileNames, BinFilesInOtherCasesAreReadAndTheOwnFileWrittenBack) {
  TempDir dir;
  std::string built_in;
  // Ten city lines and no ranges are enough, since a file that ends early loads as zeros.
  for (int c = 1; c <= 10; ++c) built_in += "7 7 7 7 7 7 7 7 7 7 7 7 7 7 7\r\n";
  dir.Write("BIN_TEMP.DAT", built_in);
  dir.Write("othrtemp.dat", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15\r\n");
  FaultyFileSystem fs(dir.path());
  DesignData d;
  SetStartFileNames(d);
  LoadBinTemperatures(d, fs);
  EXPECT_EQ(d.BinHours[15][10], 7.0);
  EXPECT_EQ(d.BinHours[15][11], 15.0);
  EXPECT_EQ(d.BinTempFileName, "BIN_TEMP.DAT");
  EXPECT_EQ(d.OwnTempInFileName, "othrtemp.dat");
  EXPECT_EQ(d.OwnTempOutFileName, "othrtemp.dat");
  // The files are opened under the matched names, not the start names.
  EXPECT_EQ(fs.opened(), (std::vector<std::string>{"BIN_TEMP.DAT", "othrtemp.dat"}));

  SaveOwnTemperatures(d, fs);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"BIN_TEMP.DAT", "othrtemp.dat"}));
  EXPECT_EQ(dir.Read("othrtemp.dat"),
            "    1    2    3    4    5    6    7    8    9   10   11   12   13   14   15\r\n");
}

// The loaders match each name to the folder's letter case; an output name
// that named another file than the input stays as it was.
TEST(DataFileNames, ResolvingLeavesAnOutputNameThatNamedAnotherFile) {
  TempDir dir;
  // Empty files will do: they load without an error, and the names are what is checked.
  dir.Write("fan_ver.dat", "");
  dir.Write("bin_temp.dat", "");
  dir.Write("OTHRTEMP.DAT", "");
  FaultyFileSystem fs(dir.path());
  DesignData d;
  SetStartFileNames(d);
  // Changed before the load, so it no longer equals FanInFileName when that is matched, and it
  // stays. OwnTempOutFileName still equals its input name and follows it to OTHRTEMP.DAT.
  d.FanOutFileName = "Fan_NEW.Dat";
  LoadFanData(d, fs);
  LoadBinTemperatures(d, fs);
  EXPECT_EQ(d.FanInFileName, "fan_ver.dat");
  EXPECT_EQ(d.FanOutFileName, "Fan_NEW.Dat");
  EXPECT_EQ(d.BinTempFileName, "bin_temp.dat");
  EXPECT_EQ(d.OwnTempInFileName, "OTHRTEMP.DAT");
  EXPECT_EQ(d.OwnTempOutFileName, "OTHRTEMP.DAT");
}

}  // namespace
}  // namespace barnvent
