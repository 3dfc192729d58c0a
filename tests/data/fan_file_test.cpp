/*
 * Loads and saves the fan catalogue and checks both the numbers in DesignData and the exact bytes
 * of the file. Loading turns each line into three flows and three VERs of one model; saving writes
 * ten lines of six fields with two decimals. The round trip tests join the two, and the failure
 * tests inject errors through FaultyFileSystem to see that an error names its number and place and
 * that a failed save leaves the folder as it was. The file names must be set in a DesignData
 * before it is loaded or saved.
 */
#include "data/fan_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "data/data_file_names.hpp"
#include "data/runtime_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/folder_entries.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::Call;
using testing::CallName;
using testing::FaultyFileSystem;
using testing::FolderEntries;
using testing::TempDir;

// Sets all six values of model k.
void SetModel(DesignData& d, int k, const std::vector<double>& values) {
  // The values must be six, flows first: level p takes its flow from index p - 1 and its VER from
  // index p + 2, so level 1 uses 0 and 3 and level 3 uses 2 and 5.
  for (int p = 1; p <= 3; ++p) {
    d.FanFlow[p][k] = values[static_cast<std::size_t>(p - 1)];
    d.FanVer[p][k] = values[static_cast<std::size_t>(p + 2)];
  }
}

class FanFileTest : public ::testing::Test {
 protected:
  FanFileTest() : fs_(dir_.path()) { SetStartFileNames(d_); }

  // Must be declared before fs_, which is built from its path; members are built in the order of
  // their declaration.
  TempDir dir_;
  FaultyFileSystem fs_;
  DesignData d_;
};

TEST_F(FanFileTest, RecordsFillFlowsThenVersOfModelsAToJ) {
  // Line k holds 10k+1 .. 10k+6: three flows, then three VERs.
  std::string file;
  for (int k = 1; k <= 10; ++k) {
    for (int i = 1; i <= 6; ++i) file += " " + std::to_string(10 * k + i);
    file += "\r\n";
  }
  dir_.Write("Fan_VER.Dat", file);
  LoadFanData(d_, fs_);
  for (int k = 1; k <= 10; ++k) {
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(d_.FanFlow[p][k], 10 * k + p) << "model " << k << " level " << p;
      EXPECT_EQ(d_.FanVer[p][k], 10 * k + 3 + p) << "model " << k << " level " << p;
    }
  }
}

TEST_F(FanFileTest, NineLineFileGivesModelJAllZeros) {
  std::string file;
  for (int k = 1; k <= 9; ++k) file += "1.5 2.5 3.5 4.5 5.5 6.5\r\n";
  dir_.Write("Fan_VER.Dat", file);
  // The nines stand for an earlier catalogue. The loader has to overwrite them with zeros, not
  // just leave alone the model that has no line.
  SetModel(d_, 10, {9, 9, 9, 9, 9, 9});
  LoadFanData(d_, fs_);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(d_.FanFlow[p][9], p + 0.5) << "level " << p;
    EXPECT_EQ(d_.FanVer[p][9], p + 3.5) << "level " << p;
    EXPECT_EQ(d_.FanFlow[p][10], 0.0) << "level " << p;
    EXPECT_EQ(d_.FanVer[p][10], 0.0) << "level " << p;
  }
}

// For a failure of the system the code is the errno value itself, while a missing file and a bad
// number have codes of the program's own. The place may carry a line number or a reason in
// brackets.
struct LoadFailureCase {
  const char* name;
  std::optional<std::string> file;  // nothing: no file at all
  bool folder_in_place;             // a folder of the file's name instead
  Call failing;
  int error;
  int code;
  std::string place;
};

const LoadFailureCase kLoadFailureCases[] = {
    {"missing file", std::nullopt, false, Call::kNone, 0, kFileNotFound,
     "Fan_VER.Dat (not in the current folder)"},
    {"invalid token on line 3", "1 2 3 4 5 6\r\n1 2 3 4 5 6\r\n1 2 3 4,5 5 6\r\n", false,
     Call::kNone, 0, kInvalidNumber, "Fan_VER.Dat line 3"},
    {"open refused", "1 2 3 4 5 6\r\n", false, Call::kOpen, EACCES, EACCES, "Fan_VER.Dat"},
    {"read fails", "1 2 3 4 5 6\r\n", false, Call::kRead, EIO, EIO, "Fan_VER.Dat"},
    {"a folder in place of the file", std::nullopt, true, Call::kNone, 0, EISDIR,
     "Fan_VER.Dat (a folder, not a regular file)"},
};

TEST_F(FanFileTest, LoadFailureEndsWithItsNumberAndPlace) {
  for (const LoadFailureCase& c : kLoadFailureCases) {
    TempDir dir;
    if (c.file) dir.Write("Fan_VER.Dat", *c.file);
    if (c.folder_in_place) std::filesystem::create_directory(dir / "Fan_VER.Dat");
    FaultyFileSystem fs(dir.path());
    // The cases with Call::kNone inject nothing; their error comes from what lies in the folder.
    fs.Fail(c.failing, c.error);
    try {
      LoadFanData(d_, fs);
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), c.code) << "case " << c.name;
      EXPECT_EQ(e.place(), c.place) << "case " << c.name;
    }
  }
}

TEST_F(FanFileTest, SavedFileHasTheExactWrittenForm) {
  // 0.125 is exact in binary and lies halfway between 0.12 and 0.13. Rounding halves to the even
  // digit would write 0.12; the form asked for rounds away from zero, to 0.13 and, in model 2, to
  // -0.13.
  SetModel(d_, 1, {2.5, -1.25, 0, 0.125, 9999.99, -999.99});
  SetModel(d_, 2, {1234.5, -0.125, 10.38, 0.004, 100, -7});
  SetModel(d_, 10, {14.16, 13.45, 12.65, 10.98, 10.23, 9.44});
  SaveFanData(d_, fs_);

  const std::string zeros = "    0.00    0.00    0.00    0.00    0.00    0.00\r\n";
  std::string expected =
      "    2.50   -1.25    0.00    0.13 9999.99 -999.99\r\n"
      " 1234.50   -0.13   10.38    0.00  100.00   -7.00\r\n";
  for (int k = 3; k <= 9; ++k) expected += zeros;
  expected += "   14.16   13.45   12.65   10.98   10.23    9.44\r\n";

  const std::string written = dir_.Read("Fan_VER.Dat");
  // Ten lines of six fields of 8 characters, each with CR and LF, make 10 times 50 bytes.
  EXPECT_EQ(written.size(), 500u);
  EXPECT_EQ(written, expected);
}

TEST_F(FanFileTest, SaveWritesToTheOutputNameAndReplacesTheWholeOldFile) {
  // The old file is longer than the 500 bytes of a saved one, so a tail left from it would show in
  // the size.
  dir_.Write("Fan_NEW.Dat", std::string(900, '9'));
  d_.FanOutFileName = "Fan_NEW.Dat";
  SaveFanData(d_, fs_);
  const std::string written = dir_.Read("Fan_NEW.Dat");
  EXPECT_EQ(written.size(), 500u);
  EXPECT_EQ(written.substr(0, 50), "    0.00    0.00    0.00    0.00    0.00    0.00\r\n");
  EXPECT_EQ(FolderEntries(dir_.path()), std::vector<std::string>{"Fan_NEW.Dat"});
}

struct RoundTripCase {
  const char* name;
  double value;
  double read_back;
};

// The values are compared exactly: what is read back must be the double nearest to the written
// decimal, which the literal here also gives.
const RoundTripCase kRoundTripCases[] = {
    {"two decimals stay", 10.38, 10.38},
    {"third decimal rounds down", 1.234, 1.23},
    {"third decimal rounds up", 10.386, 10.39},
    {"negative", -3.14159, -3.14},
    {"exact half rounds away from zero", 0.125, 0.13},
    {"negative exact half rounds away from zero", -0.125, -0.13},
    {"tiny value", 0.004, 0.0},
    {"largest in the field", 9999.99, 9999.99},
    {"smallest in the field", -999.99, -999.99},
    // Beyond the room of the field: the field widens and keeps its blank.
    {"five whole digits", 12345.678, 12345.68},
    {"rounds up out of the field", 9999.995, 10000.0},
    {"negative rounds out of the field", -999.995, -1000.0},
    {"very large", 1e300, 1e300},
};

TEST_F(FanFileTest, SavedValuesReadBackRoundedToTwoDecimals) {
  for (const RoundTripCase& c : kRoundTripCases) {
    DesignData d;
    SetStartFileNames(d);
    for (int k = 1; k <= 10; ++k)
      SetModel(d, k, {c.value, c.value, c.value, c.value, c.value, c.value});
    SaveFanData(d, fs_);
    // A fresh object receives the loaded values, so numbers left from before the save cannot hide
    // a failed load.
    DesignData back;
    SetStartFileNames(back);
    LoadFanData(back, fs_);
    for (int k = 1; k <= 10; ++k) {
      for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(back.FanFlow[p][k], c.read_back) << "case " << c.name << " model " << k;
        EXPECT_EQ(back.FanVer[p][k], c.read_back) << "case " << c.name << " model " << k;
      }
    }
  }
}

struct WidenedCase {
  const char* name;
  double value;
  const char* field;
};

// A field is at least 8 wide and starts with a blank. 9999.99 takes 7 characters and fits, but
// -1000.00 takes all 8, so its field grows to 9; otherwise it would run into the value before it.
const WidenedCase kWidenedCases[] = {
    {"five whole digits", 12345.678, " 12345.68"},
    {"rounds up out of the field", 9999.995, " 10000.00"},
    {"negative below the field", -1000, " -1000.00"},
    {"negative rounds out of the field", -999.995, " -1000.00"},
    {"in the field keeps width 8", 9999.99, " 9999.99"},
};

TEST_F(FanFileTest, WidenedFieldsKeepOneBlankBeforeEachValue) {
  for (const WidenedCase& c : kWidenedCases) {
    DesignData d;
    SetStartFileNames(d);
    SetModel(d, 4, {c.value, c.value, c.value, c.value, c.value, c.value});
    SaveFanData(d, fs_);
    const std::string written = dir_.Read("Fan_VER.Dat");
    const std::string zeros = "    0.00    0.00    0.00    0.00    0.00    0.00\r\n";
    std::string line4;
    for (int i = 0; i < 6; ++i) line4 += c.field;
    line4 += "\r\n";
    EXPECT_EQ(written,
              zeros + zeros + zeros + line4 + zeros + zeros + zeros + zeros + zeros + zeros)
        << "case " << c.name;
  }
}

struct SaveFailureCase {
  Call failing;
  int error;
  const char* message;
};

// The cases follow the steps of a save in order, from opening to renaming, so the save is broken
// off once at each of them.
const SaveFailureCase kSaveFailureCases[] = {
    {Call::kOpen, EACCES, "Runtime error 013 at Fan_VER.Dat."},
    {Call::kWrite, ENOSPC, "Runtime error 028 at Fan_VER.Dat."},
    {Call::kFsync, EIO, "Runtime error 005 at Fan_VER.Dat."},
    {Call::kClose, EDQUOT, "Runtime error 122 at Fan_VER.Dat."},
    {Call::kRename, EXDEV, "Runtime error 018 at Fan_VER.Dat."},
};

TEST_F(FanFileTest, FailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  const std::string old_file = "1 2 3 4 5 6\r\nthe old catalogue\r\n";
  for (const SaveFailureCase& c : kSaveFailureCases) {
    TempDir dir;
    dir.Write("Fan_VER.Dat", old_file);
    FaultyFileSystem fs(dir.path());
    // The failure is not limited to one call. A single refused opening would only turn the save to
    // writing in place; here that second opening is refused as well, and the error comes through.
    fs.Fail(c.failing, c.error);
    SetModel(d_, 1, {5, 5, 5, 5, 5, 5});
    try {
      SaveFanData(d_, fs);
      ADD_FAILURE() << "case " << CallName(c.failing) << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), c.error) << "case " << CallName(c.failing);
      EXPECT_EQ(e.place(), "Fan_VER.Dat") << "case " << CallName(c.failing);
      EXPECT_EQ(std::string(e.what()), c.message) << "case " << CallName(c.failing);
    }
    // The old bytes must be intact whichever step failed, so the data file may not be touched
    // before the new content is complete.
    EXPECT_EQ(dir.Read("Fan_VER.Dat"), old_file) << "case " << CallName(c.failing);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Fan_VER.Dat"})
        << "case " << CallName(c.failing);
  }
}

TEST_F(FanFileTest, FailedFirstSaveLeavesNoFileAtAll) {
  // With no old file to keep, a failure after the writing must remove the temporary file and leave
  // no partial Fan_VER.Dat either.
  fs_.Fail(Call::kFsync, EIO);
  EXPECT_THROW(SaveFanData(d_, fs_), RuntimeError);
  EXPECT_TRUE(FolderEntries(dir_.path()).empty());
}

}  // namespace
}  // namespace barnvent
