// barnvent fans import and fans list, called as functions on a temporary
// folder. The expected figures were worked out by hand from 1 cfm =
// 0.00047194745 m3/s and 1 cfm/W = 0.47194745 m3/s per kW (see
// tests/fans/fan_table_test.cpp for the rounding ties).
#include "commands/fans_command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>

#include "commands/exit_status.hpp"
#include "support/faulty_file_system.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::Call;
using testing::FaultyFileSystem;
using testing::TempDir;

// Ten rows, models a to j. Each row has six fields of 8 characters and CR LF, 50 bytes in all, so
// model number k starts at byte 50 * (k - 1). The offsets in the tests below depend on this.
const std::string kShippedFanFile =
    "    0.59    0.51    0.42    4.72    3.98    3.19\r\n"
    "    1.13    1.01    0.87    5.66    4.95    4.16\r\n"
    "    1.65    1.49    1.30    5.80    5.13    4.40\r\n"
    "    2.83    2.55    2.22    6.16    5.42    4.62\r\n"
    "    5.19    4.72    4.20    8.11    7.26    6.36\r\n"
    "    5.62    5.24    4.81    9.06    8.32    7.52\r\n"
    "   11.09   10.38    9.58   10.27    9.44    8.55\r\n"
    "   11.89   11.19   10.38   10.52    9.73    8.87\r\n"
    "   12.88   12.18   11.37   11.01   10.23    9.40\r\n"
    "   14.16   13.45   12.65   10.98   10.23    9.44\r\n";

// A lab's table in US units, as a spreadsheet saves it (CR LF, a quoted name
// with a comma and a quote, a byte order mark).
const std::string kLabTable =
    "\xEF\xBB\xBFname,cfm_0,cfm_0.05,cfm_0.10,cfm_per_w_0,cfm_per_w_0.05,cfm_per_w_0.10\r\n"
    "\"Acme 36\"\", belt\",10000,9000,8000,20,18,16\r\n"
    "B\xC3\xB8rge 1200,9990.519,9121.778,8253.038,20.012821,18.656739,16.982823\r\n";

struct CommandRun {
  int status = -1;
  std::string out;
  std::string err;
};

class FansCommandTest : public ::testing::Test {
 protected:
  // dir_ is declared before fs_, so the folder exists when the file system takes its path.
  FansCommandTest() : fs_(dir_.path()) {
    dir_.Write("Fan_VER.Dat", kShippedFanFile);
    dir_.Write("lab.csv", kLabTable);
  }

  // An empty `into` gives no letters, and the rows then go to the models from a onwards.
  CommandRun Import(const std::string& file, const std::string& into = "", bool dry_run = false) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.status = RunFansImport({file, into, dry_run}, fs_, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  CommandRun List(UnitSystem units) {
    std::ostringstream out;
    std::ostringstream err;
    CommandRun run;
    run.status = RunFansList({units}, fs_, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

  // Every line of `text` that starts with `start`.
  static std::string LineStarting(const std::string& text, const std::string& start) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      // The first match ends the search, and a text without one gives an empty string. rfind from
      // position 0 can only match at the very start of the line.
      if (line.rfind(start, 0) == 0) return line;
    }
    return "";
  }

  TempDir dir_;
  FaultyFileSystem fs_;
};

// 10000 cfm x 0.00047194745 = 4.7194745, shown as 4.72. The second fan sits next to rounding ties:
// 9990.519 cfm gives 4.71499997 and so 4.71, while 16.982823 cfm/W gives 8.01500001 and so 8.02.
// Columns are aligned by characters: the two-byte letter in the second name takes one place.
constexpr const char* kImportTable =
    "model  name            flow 0 Pa  flow 12.5 Pa  flow 25 Pa  VER 0 Pa  VER 12.5 Pa  VER 25 Pa\n"
    "c      Acme 36\", belt       4.72          4.25        3.78      9.44         8.50       "
    "7.55\n"
    "       was:                 1.65          1.49        1.30      5.80         5.13       4.40\n"
    "d      B\xC3\xB8rge 1200           4.71          4.30        3.90      9.44         8.81      "
    " 8.02\n"
    "       was:                 2.83          2.55        2.22      6.16         5.42       "
    "4.62\n";

// The import into c fills c and d, one row of the table each.
TEST_F(FansCommandTest, ImportWritesTheRowsIntoTheLettersAndShowsWhatTheyReplaced) {
  const CommandRun run = Import("lab.csv", "c");
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            std::string("Fan_VER.Dat takes 2 fans from lab.csv, their names Fan_VER.names.\n"
                        "Air flow of one fan in m3/s, VER in m3/s per kW, at 0, 12.5 and 25 Pa, "
                        "as the fan file keeps them (two decimals):\n") +
                kImportTable);
  std::string expected = kShippedFanFile;
  // Model c is the third row, at 2 x 50 = 100, and d follows at 150. The whole file is compared,
  // so the other eight rows must stay the same byte for byte.
  expected.replace(100, 50, "    4.72    4.25    3.78    9.44    8.50    7.55\r\n");
  expected.replace(150, 50, "    4.71    4.30    3.90    9.44    8.81    8.02\r\n");
  EXPECT_EQ(dir_.Read("Fan_VER.Dat"), expected);
  EXPECT_EQ(dir_.Read("Fan_VER.names"), "\n\nAcme 36\", belt\nB\xC3\xB8rge 1200\n\n\n\n\n\n\n");
}

// The preview has to hold the same table as a real import, old figures included. No names file may
// appear either, not even an empty one.
TEST_F(FansCommandTest, DryRunShowsTheSameAndWritesNothing) {
  const CommandRun run = Import("lab.csv", "c", true);
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(run.out.substr(0, 60), "Dry run, nothing written: Fan_VER.Dat would take 2 fans from");
  EXPECT_NE(run.out.find(kImportTable), std::string::npos) << run.out;
  EXPECT_EQ(dir_.Read("Fan_VER.Dat"), kShippedFanFile);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Fan_VER.names"));
}

TEST_F(FansCommandTest, ListShowsNamesInEitherUnitSystem) {
  // The list is read back from the files that this import wrote, so it shows rounded figures and
  // not those of the lab's table.
  ASSERT_EQ(Import("lab.csv", "c").status, kExitDone);
  const CommandRun si = List(UnitSystem::kSi);
  ASSERT_EQ(si.status, kExitDone) << si.err;
  EXPECT_EQ(LineStarting(si.out, "Air flow"),
            "Air flow of one fan in m3/s, VER in m3/s per kW, at 0, 12.5 and 25 Pa:");
  EXPECT_EQ(LineStarting(si.out, "c "),
            "c      Acme 36\", belt       4.72          4.25        3.78      9.44         8.50"
            "       7.55");
  EXPECT_EQ(LineStarting(si.out, "a "),
            "a                           0.59          0.51        0.42      4.72         3.98"
            "       3.19");

  // 4.72 m3/s = 10001.1 cfm: the fan file's two decimals, shown in cfm.
  const CommandRun us = List(UnitSystem::kUs);
  ASSERT_EQ(us.status, kExitDone) << us.err;
  EXPECT_EQ(LineStarting(us.out, "Air flow"),
            "Air flow of one fan in cfm, VER in cfm/W, at 0, 0.05 and 0.10 in. w.c.:");
  EXPECT_EQ(LineStarting(us.out, "model"),
            "model  name            flow 0 in.  flow 0.05 in.  flow 0.10 in.  VER 0 in.  VER 0.05 "
            "in.  VER 0.10 in.");
  // The lab's 9000 cfm comes back as 9005: the file holds 4.25 m3/s, and 4.25 / 0.00047194745 =
  // 9005.2. In the same way a VER of 8.50 gives 18.01 cfm/W instead of 18.
  EXPECT_EQ(LineStarting(us.out, "c "),
            "c      Acme 36\", belt       10001           9005           8009      20.00         "
            "18.01         16.00");
  EXPECT_EQ(
      LineStarting(us.out, "d "),
      "d      B\xC3\xB8rge 1200            9980           9111           8264      20.00         "
      "18.67         16.99");
  EXPECT_EQ(LineStarting(us.out, "a "),
            "a                            1250           1081            890      10.00          "
            "8.43          6.76");
  // Eight models still hold the shipped figures.
  EXPECT_NE(us.out.find("representative fans, not measured ones"), std::string::npos);
  // The note also names the command that brings in measured fans.
  EXPECT_NE(us.out.find("barnvent fans import FILE.csv"), std::string::npos);
}

// Counterpart of the list above: once every model has been replaced, the note about representative
// fans must be gone.
TEST_F(FansCommandTest, TenNamedModelsNeedNoNoteAboutTheShippedFigures) {
  std::string table = "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\n";
  for (char letter = 'a'; letter <= 'j'; ++letter) {
    table += std::string("Fan ") + letter + ",5,4.7,4.2,8,7,6\n";
  }
  dir_.Write("ten.csv", table);
  // Without letters the ten rows go to a to j in order, so "Fan j" ends up in the last model.
  ASSERT_EQ(Import("ten.csv").status, kExitDone);
  const CommandRun run = List(UnitSystem::kSi);
  EXPECT_EQ(LineStarting(run.out, "j "),
            "j      Fan j       5.00          4.70        4.20      8.00         7.00       6.00");
  EXPECT_EQ(run.out.find("representative"), std::string::npos) << run.out;
}

// A single letter means that model and the ones after it. After j there is none, so only the first
// fan finds a place; the import still counts as done, and the note goes to standard error.
TEST_F(FansCommandTest, RowsBeyondTheLettersGivenAreLeftOutWithANote) {
  const CommandRun run = Import("lab.csv", "j");
  ASSERT_EQ(run.status, kExitDone) << run.err;
  EXPECT_EQ(run.err, "lab.csv:3: 1 row from here on not imported: --into j names 1 model\n");
  EXPECT_EQ(dir_.Read("Fan_VER.names"), "\n\n\n\n\n\n\n\n\nAcme 36\", belt\n");
}

// Every refusal: one line on standard error, nothing on standard output, and
// both files as they were.
TEST_F(FansCommandTest, RefusalsLeaveTheCatalogueUntouched) {
  // A names file with known content, so that a refused import that wrote or removed it would show.
  dir_.Write("Fan_VER.names", "kept\n");
  // The flows go up from 4.2 to 4.7. The message points to column 9, where the 4.7 begins: "Box,"
  // takes four characters and "4.2," another four.
  dir_.Write("swapped.csv",
             "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\nBox,4.2,4.7,5.2,8,7,6\n");
  dir_.Write("latin1.csv",
             "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\nK\xFChler,5,4,3,8,7,6\n");
  std::string eleven = "name,flow_0,flow_12.5,flow_25,ver_0,ver_12.5,ver_25\n";
  for (int i = 0; i < 11; ++i) eleven += "F,5,4.7,4.2,8,7,6\n";
  dir_.Write("eleven.csv", eleven);
  // One row for each refusal. `into` is empty except in the last case, where "ak" contains a
  // letter beyond j.
  struct Case {
    const char* name;
    const char* file;
    const char* into;
    int status;
    const char* err;
  } const kCases[] = {
      {"flows rise", "swapped.csv", "", kExitBadData,
       "swapped.csv:2:9: the air flow of \"Box\" rises with pressure, from 4.2 at 0 to 4.7 at 12.5 "
       "Pa; are the columns swapped?\n"},
      {"not UTF-8", "latin1.csv", "", kExitBadData,
       "latin1.csv:2:2: not UTF-8 text (byte 0xFC); save the file as UTF-8\n"},
      {"eleven fans", "eleven.csv", "", kExitBadData,
       "eleven.csv:12:1: the table holds 11 fans, the catalogue ten (a to j); --into picks the "
       "letters that the first rows take\n"},
      {"no such table", "missing.csv", "", kExitCannotRead, "missing.csv: no such file\n"},
      {"letters not valid", "lab.csv", "ak", kExitUsage,
       "barnvent fans import: --into ak: give one letter a to j (that model and the ones after it) "
       "or several, such as ace or a-c,h\n"},
  };
  // The folder is shared by all the cases, so a file changed by one refusal would also fail the
  // checks of those after it.
  for (const Case& c : kCases) {
    const CommandRun run = Import(c.file, c.into);
    EXPECT_EQ(run.status, c.status) << "case " << c.name;
    EXPECT_EQ(run.err, c.err) << "case " << c.name;
    EXPECT_EQ(run.out, "") << "case " << c.name;
    EXPECT_EQ(dir_.Read("Fan_VER.Dat"), kShippedFanFile) << "case " << c.name;
    EXPECT_EQ(dir_.Read("Fan_VER.names"), "kept\n") << "case " << c.name;
  }
}

TEST_F(FansCommandTest, FanFileThatIsNotNumbersIsBadData) {
  // The x stands on the third line, the one that the message names. List reads the same file and
  // has to refuse it too, rather than show the two rows before it.
  dir_.Write("Fan_VER.Dat", "1 2 3 4 5 6\r\n1 2 3 4 5 6\r\n1 2 x 4 5 6\r\n");
  const CommandRun run = Import("lab.csv");
  EXPECT_EQ(run.status, kExitBadData);
  EXPECT_EQ(run.err, "Fan_VER.Dat:3: not a number where the fan file holds its figures\n");
  EXPECT_EQ(List(UnitSystem::kSi).status, kExitBadData);
}

TEST_F(FansCommandTest, FailedWriteLeavesBothFilesAsTheyWere) {
  dir_.Write("Fan_VER.names", "kept\n");
  // With fsync failing, the new content cannot be confirmed as being on disk. The import then has
  // to give up and leave the old files in place; the "Input/output error" of the message is the
  // text of EIO.
  fs_.Fail(Call::kFsync, EIO);
  const CommandRun run = Import("lab.csv");
  EXPECT_EQ(run.status, kExitCannotWrite);
  EXPECT_EQ(run.err,
            "Fan_VER.Dat: cannot write: Input/output error; Fan_VER.Dat and Fan_VER.names are as "
            "they were\n");
  EXPECT_EQ(run.out, "");
  // Read through dir_ and not through the file system with the fault, so the check sees what is
  // really in the folder.
  EXPECT_EQ(dir_.Read("Fan_VER.Dat"), kShippedFanFile);
  EXPECT_EQ(dir_.Read("Fan_VER.names"), "kept\n");
}

TEST(FansCommand, FolderWithoutAFanFileTakesTheInstalledOneForTheOtherModels) {
  TempDir installed;
  installed.Write("Fan_VER.Dat", kShippedFanFile);
  TempDir dir;
  dir.Write("lab.csv", kLabTable);
  // The second argument lists the folders to fall back on: the working folder has no fan file, so
  // the one in `installed` is read.
  PosixFileSystem fs(dir.path(), {installed.path().string()});
  std::ostringstream out;
  std::ostringstream err;
  ASSERT_EQ(RunFansImport({"lab.csv", "", false}, fs, out, err), kExitDone) << err.str();
  const std::string written = dir.Read("Fan_VER.Dat");
  // The two fans of the table take rows a and b, the first 100 bytes. The rest is copied from the
  // installed file.
  EXPECT_EQ(written.substr(0, 50), "    4.72    4.25    3.78    9.44    8.50    7.55\r\n");
  EXPECT_EQ(written.substr(100), kShippedFanFile.substr(100));
  // The result goes into the working folder only; the installed catalogue serves as a source and
  // must not change.
  EXPECT_EQ(installed.Read("Fan_VER.Dat"), kShippedFanFile);

  // With no fan file anywhere, only a table of ten fans can make one.
  TempDir bare;
  bare.Write("lab.csv", kLabTable);
  PosixFileSystem bare_fs(bare.path());
  std::ostringstream bare_err;
  // The table gives two fans, and nothing supplies figures for the other eight models. The import
  // ends with "cannot read" and must not leave a partly filled fan file behind.
  EXPECT_EQ(RunFansImport({"lab.csv", "", false}, bare_fs, out, bare_err), kExitCannotRead);
  EXPECT_EQ(bare_err.str().substr(0, 45), "Fan_VER.Dat: no fan file here or installed to");
  EXPECT_FALSE(std::filesystem::exists(bare / "Fan_VER.Dat"));
  std::ostringstream list_err;
  // A list has nothing to show without a fan file, so it ends with the same status as the import.
  EXPECT_EQ(RunFansList({UnitSystem::kSi}, bare_fs, out, list_err), kExitCannotRead);
}

}  // namespace
}  // namespace barnvent
