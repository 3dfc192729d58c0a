/*
 * Loads and saves the bin hours in a temporary folder, through a file system that can be told to
 * fail, and checks the table, the errors, the files opened and what the folder holds afterwards.
 * The built-in file supplies cities 1 to 10 and then the 15 ranges; the own file supplies city 11
 * of the same BinHours table, indexed from 1 as [bin][city]. File names must be set with
 * SetStartFileNames before a load or save: the fixture does so for d_, and a test that starts a
 * fresh DesignData does it again. Expected numbers are computed from their position, so a value
 * that lands in the wrong slot is noticed.
 */
#include "data/bin_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>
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

// City c, bin b holds 100c + b hours; bin b spans 5b - 50 .. 5b - 45 C.
std::string CityLine(int c) {
  std::string line;
  // City 1 gives 101 to 115 and city 10 gives 1001 to 1015. As b stays below 100, no two slots
  // share a number.
  for (int b = 1; b <= 15; ++b) line += " " + std::to_string(100 * c + b);
  return line + "\r\n";
}

std::string RangeLine(int b) {
  return std::to_string(5 * b - 50) + " " + std::to_string(5 * b - 45) + "\r\n";
}

std::string BuiltInFile() {
  std::string file;
  for (int c = 1; c <= 10; ++c) file += CityLine(c);
  for (int b = 1; b <= 15; ++b) file += RangeLine(b);
  return file;
}

const char kOwnLine[] = "0 43 194 379 526 877 1307 975 861 1198 1329 839 226 6 0\r\n";
// The same 15 numbers as in kOwnLine, in the same order; change both together.
const double kOwnHours[] = {0, 43, 194, 379, 526, 877, 1307, 975, 861, 1198, 1329, 839, 226, 6, 0};

class BinFileTest : public ::testing::Test {
 protected:
  BinFileTest() : fs_(dir_.path()) { SetStartFileNames(d_); }

  // Leaves out city 11, which comes from the own file. Exact comparison works because whole
  // numbers of this size are exact as doubles.
  void ExpectBuiltInTable(const char* name) {
    for (int c = 1; c <= 10; ++c) {
      for (int b = 1; b <= 15; ++b) {
        EXPECT_EQ(d_.BinHours[b][c], 100 * c + b)
            << "case " << name << " city " << c << " bin " << b;
      }
    }
    for (int b = 1; b <= 15; ++b) {
      EXPECT_EQ(d_.BinRange[b], (BinRangeRecord{5.0 * b - 50, 5.0 * b - 45}))
          << "case " << name << " range " << b;
    }
  }

  // Declared before fs_, because members are built in this order and fs_ takes the folder's path.
  // Destruction runs the other way, so the folder outlives fs_.
  TempDir dir_;
  FaultyFileSystem fs_;
  DesignData d_;
};

TEST_F(BinFileTest, LoadsTenCitiesTheRangesAndTheOwnLocation) {
  dir_.Write("Bin_Temp.Dat", BuiltInFile());
  dir_.Write("OthrTemp.Dat", kOwnLine);
  LoadBinTemperatures(d_, fs_);
  ExpectBuiltInTable("well-formed");
  for (int b = 1; b <= 15; ++b) EXPECT_EQ(d_.BinHours[b][11], kOwnHours[b - 1]) << "bin " << b;
  // The built-in file comes first; the load failure cases depend on this order.
  EXPECT_EQ(fs_.opened(), (std::vector<std::string>{"Bin_Temp.Dat", "OthrTemp.Dat"}));
}

struct LayoutCase {
  const char* name;
  std::string built_in;
};

// Each text must load as the same table as BuiltInFile(). The splices rely on line lengths: cities
// 1 to 9 have three-digit numbers and lines of 15 * 4 + 2 = 62 characters, so 9 * 62 = 558 is
// where city 10 starts. City 10 has four-digit numbers and a longer line, so its own size is added
// to skip it.
const LayoutCase kLayoutCases[] = {
    // The first city spread over two lines: the second city starts on the
    // line after the one holding the 15th number, whatever follows it there.
    {"city record over two lines",
     " 101 102 103 104 105 106 107\r\n 108 109 110 111 112 113 114 115 999 999\r\n" +
         BuiltInFile().substr(CityLine(1).size())},
    {"last city over two lines, ranges start after its 15th number",
     BuiltInFile().substr(0, 9 * CityLine(1).size()) +
         "1001 1002 1003 1004 1005\r\n1006 1007 1008 1009 1010 1011 1012 1013 1014 1015 -99 "
         "-99\r\n" +
         BuiltInFile().substr(9 * CityLine(1).size() + CityLine(10).size())},
    {"names after the numbers and blank lines",
     [] {
       std::string file;
       // Inserting at size() - 2 puts the text before the closing CR LF, and the extra CR LF
       // leaves a blank line after each city.
       for (int c = 1; c <= 10; ++c)
         file += CityLine(c).insert(CityLine(c).size() - 2, " city") + "\r\n";
       for (int b = 1; b <= 15; ++b) file += RangeLine(b).insert(RangeLine(b).size() - 2, " C");
       return file;
     }()},
};

TEST_F(BinFileTest, RecordsAreReadWhereverTheLineEndsFall) {
  for (const LayoutCase& c : kLayoutCases) {
    TempDir dir;
    dir.Write("Bin_Temp.Dat", c.built_in);
    dir.Write("OthrTemp.Dat", kOwnLine);
    FaultyFileSystem fs(dir.path());
    // Without the reset, numbers from the case before could pass as freshly read. It drops the
    // file names too, so they are set again before the load.
    d_ = DesignData{};
    SetStartFileNames(d_);
    LoadBinTemperatures(d_, fs);
    ExpectBuiltInTable(c.name);
  }
}

struct OwnLayoutCase {
  const char* name;
  std::string own;
};

// The own file is a single record of 15 numbers, so a line end does no more here than part two
// numbers.
const OwnLayoutCase kOwnLayoutCases[] = {
    {"all on one line", kOwnLine},
    {"one per line",
     "0\r\n43\r\n194\r\n379\r\n526\r\n877\r\n1307\r\n975\r\n861\r\n1198\r\n1329\r\n"
     "839\r\n226\r\n6\r\n0\r\n"},
    {"several lines, CR alone and LF alone",
     "0 43 194\r379 526\n877 1307 975\r\n\r\n861 1198 1329 "
     "839 226 6 0"},
    {"as the program writes it",
     "    0   43  194  379  526  877 1307  975  861 1198 1329  839  226"
     "    6    0\r\n"},
};

TEST_F(BinFileTest, OwnHoursReadTheSameOnOneLineOrMany) {
  dir_.Write("Bin_Temp.Dat", BuiltInFile());
  for (const OwnLayoutCase& c : kOwnLayoutCases) {
    dir_.Write("OthrTemp.Dat", c.own);
    // The cases share their expected numbers, so old values must go first. -1 is used because 0 is
    // among the expected hours.
    for (int b = 1; b <= 15; ++b) d_.BinHours[b][11] = -1;
    LoadBinTemperatures(d_, fs_);
    for (int b = 1; b <= 15; ++b) {
      EXPECT_EQ(d_.BinHours[b][11], kOwnHours[b - 1]) << "case " << c.name << " bin " << b;
    }
  }
}

TEST_F(BinFileTest, EarlyEndsGiveZeros) {
  dir_.Write("Bin_Temp.Dat", CityLine(1) + CityLine(2));
  dir_.Write("OthrTemp.Dat", "5 6 7\r\n");
  // Filled with -1 so that the zeros below prove the load writes the slots the file does not
  // reach, rather than skipping them.
  d_.BinHours.FillAll(-1);
  d_.BinRange.Fill(BinRangeRecord{-1, -1});
  LoadBinTemperatures(d_, fs_);
  EXPECT_EQ(d_.BinHours[15][2], 215);
  for (int b = 1; b <= 15; ++b) {
    EXPECT_EQ(d_.BinHours[b][3], 0.0) << "bin " << b;
    EXPECT_EQ(d_.BinHours[b][10], 0.0) << "bin " << b;
    EXPECT_EQ(d_.BinRange[b], (BinRangeRecord{0, 0})) << "bin " << b;
    // The numbers 5, 6 and 7 land in bins 1 to 3, which is b + 4; the other bins get zero.
    EXPECT_EQ(d_.BinHours[b][11], b <= 3 ? b + 4 : 0.0) << "bin " << b;
  }
}

// An empty optional means that the file is not created at all. The place is the file name with the
// line of a bad number or a note that the file is missing, and opened lists the files tried up to
// the failure.
struct LoadFailureCase {
  const char* name;
  std::optional<std::string> built_in;
  std::optional<std::string> own;
  int code;
  std::string place;
  std::vector<std::string> opened;
};

const LoadFailureCase kLoadFailureCases[] = {
    {"built-in file missing: the own file is never opened",
     std::nullopt,
     kOwnLine,
     kFileNotFound,
     "Bin_Temp.Dat (not in the current folder)",
     {"Bin_Temp.Dat"}},
    {"both missing: only the built-in file is tried",
     std::nullopt,
     std::nullopt,
     kFileNotFound,
     "Bin_Temp.Dat (not in the current folder)",
     {"Bin_Temp.Dat"}},
    {"own file missing",
     BuiltInFile(),
     std::nullopt,
     kFileNotFound,
     "OthrTemp.Dat (not in the current folder)",
     {"Bin_Temp.Dat", "OthrTemp.Dat"}},
    {"invalid range bound on line 12",
     BuiltInFile().replace(BuiltInFile().find("-35"), 3, "-3S"),
     kOwnLine,
     kInvalidNumber,
     "Bin_Temp.Dat line 12",
     {"Bin_Temp.Dat"}},
    {"invalid own hours on line 2",
     BuiltInFile(),
     "1 2 3\r\n4 5.\r\n",
     kInvalidNumber,
     "OthrTemp.Dat line 2",
     {"Bin_Temp.Dat", "OthrTemp.Dat"}},
};

TEST_F(BinFileTest, LoadFailureEndsWithItsNumberAndPlace) {
  for (const LoadFailureCase& c : kLoadFailureCases) {
    TempDir dir;
    if (c.built_in) dir.Write("Bin_Temp.Dat", *c.built_in);
    if (c.own) dir.Write("OthrTemp.Dat", *c.own);
    FaultyFileSystem fs(dir.path());
    // EXPECT_THROW would check the type alone; catching the error lets both its code and its place
    // be compared. ADD_FAILURE is reached when the load returns normally.
    try {
      LoadBinTemperatures(d_, fs);
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), c.code) << "case " << c.name;
      EXPECT_EQ(e.place(), c.place) << "case " << c.name;
    }
    EXPECT_EQ(fs.opened(), c.opened) << "case " << c.name;
  }
}

TEST_F(BinFileTest, SavedOwnFileHasTheExactWrittenForm) {
  // Halves round away from zero on both sides: 2.5 gives 3 and 4.5 gives 5, where rounding to even
  // would give 2 and 4, and -0.5 gives -1. Just below a half, 2.4999 gives 2 and 0.49 gives 0.
  const double hours[] = {730,  0,    2.5, 2.4999, -3,  9999, -999, 1.5,
                          0.49, 8760, 12,  100,    4.5, -0.5, 3};
  for (int b = 1; b <= 15; ++b) d_.BinHours[b][11] = hours[b - 1];
  d_.BinHours[1][7] = 87;  // the cities are not the own file's business
  SaveOwnTemperatures(d_, fs_);
  const std::string written = dir_.Read("OthrTemp.Dat");
  // Fifteen fields of five characters and CR LF: 15 * 5 + 2 = 77.
  EXPECT_EQ(written.size(), 77u);
  EXPECT_EQ(written,
            "  730    0    3    2   -3 9999 -999    2    0 8760   12  100    5   -1    3\r\n");
  EXPECT_EQ(FolderEntries(dir_.path()), std::vector<std::string>{"OthrTemp.Dat"});
}

struct RoundTripCase {
  const char* name;
  double value;
  const char* field;
  double read_back;
};

// The blank before a widened number is what keeps neighbours apart: 9999.5 rounds to 10000, whose
// five digits would fill the field and run into the number before it when read back.
const RoundTripCase kRoundTripCases[] = {
    {"whole hours stay", 730, "  730", 730},
    {"a half rounds up", 2.5, "    3", 3},
    {"below a half rounds down", 2.4999, "    2", 2},
    {"one half alone", 0.5, "    1", 1},
    {"largest in the field", 9999, " 9999", 9999},
    {"smallest in the field", -999, " -999", -999},
    // Beyond the room of the field: it widens and keeps its blank.
    {"rounds up out of the field", 9999.5, " 10000", 10000},
    {"six digits", 123456.4, " 123456", 123456},
    {"negative below the field", -1234, " -1234", -1234},
};

TEST_F(BinFileTest, SavedOwnHoursReadBackAsWholeHours) {
  // The load reads the built-in file first and would stop there if it were missing, before
  // reaching the own file.
  dir_.Write("Bin_Temp.Dat", BuiltInFile());
  for (const RoundTripCase& c : kRoundTripCases) {
    for (int b = 1; b <= 15; ++b) d_.BinHours[b][11] = c.value;
    SaveOwnTemperatures(d_, fs_);
    std::string line;
    for (int b = 1; b <= 15; ++b) line += c.field;
    EXPECT_EQ(dir_.Read("OthrTemp.Dat"), line + "\r\n") << "case " << c.name;
    // A fresh DesignData, so the hours compared can come from nowhere but the saved file.
    DesignData back;
    SetStartFileNames(back);
    LoadBinTemperatures(back, fs_);
    for (int b = 1; b <= 15; ++b) {
      EXPECT_EQ(back.BinHours[b][11], c.read_back) << "case " << c.name << " bin " << b;
    }
  }
}

TEST_F(BinFileTest, FailedSaveLeavesTheOldOwnFileAndNoTemporaryFile) {
  // Each step of a save fails in turn, rename last. The old file can survive them all because the
  // new text goes to a temporary file, which takes over the name in that final step.
  for (const Call failing :
       {Call::kOpen, Call::kWrite, Call::kFsync, Call::kClose, Call::kRename}) {
    TempDir dir;
    dir.Write("OthrTemp.Dat", kOwnLine);
    FaultyFileSystem fs(dir.path());
    fs.Fail(failing, ENOSPC);
    // The old file starts with 0, so a save that got through would change its content.
    d_.BinHours[1][11] = 5;
    try {
      SaveOwnTemperatures(d_, fs);
      ADD_FAILURE() << "case " << CallName(failing) << ": no error";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), ENOSPC) << "case " << CallName(failing);
      // The error names the file the user knows, not the temporary one.
      EXPECT_EQ(e.place(), "OthrTemp.Dat") << "case " << CallName(failing);
    }
    EXPECT_EQ(dir.Read("OthrTemp.Dat"), kOwnLine) << "case " << CallName(failing);
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"OthrTemp.Dat"})
        << "case " << CallName(failing);
  }
}

}  // namespace
}  // namespace barnvent
