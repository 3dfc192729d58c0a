/*
 * Runs `barnvent init` on temporary folders and checks its exit status, its messages and what is
 * left on disk. The file system object is given the current folder and a list with the installed
 * folder, from which the defaults are copied. Each refusal or failure is checked against the
 * folder's content as well as the message, because a run that cannot finish must leave the user's
 * own files alone.
 */
#include "commands/init_command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "commands/exit_status.hpp"
#include "data/file_system.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::TempDir;

const char* const kNames[] = {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"};

// An installed folder holding the three defaults, each with its name as its
// content, and an empty current folder.
class InitTest : public ::testing::Test {
 protected:
  // Needs both folders to exist already, so fs_ is declared after them.
  InitTest() : fs_(current_.path(), {installed_.path().string()}) {
    for (const char* name : kNames) installed_.Write(name, std::string("default ") + name);
  }

  // Empties both streams first, so they hold the messages of the latest run only.
  int Run(bool force) {
    out_.str("");
    err_.str("");
    return RunInit(InitOptions{force}, fs_, out_, err_);
  }

  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(current_.path())) {
      names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempDir current_;
  TempDir installed_;
  PosixFileSystem fs_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(InitTest, CopiesTheThreeDefaultsIntoTheCurrentFolder) {
  EXPECT_EQ(Run(false), kExitDone) << err_.str();
  for (const char* name : kNames) {
    EXPECT_EQ(current_.Read(name), std::string("default ") + name) << name;
    EXPECT_NE(
        out_.str().find(std::string(name) + ": copied from " + (installed_ / name).string() + "\n"),
        std::string::npos)
        << out_.str();
  }
  EXPECT_EQ(err_.str(), "");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"Bin_Temp.Dat", "Fan_VER.Dat", "OthrTemp.Dat"}));
}

TEST_F(InitTest, RefusesToReplaceAFileThereAlreadyUnlessForced) {
  struct Case {
    const char* name;
    const char* present;  // written into the current folder first
  } const kCases[] = {
      {"exact name", "OthrTemp.Dat"},
      {"another letter case", "FAN_VER.DAT"},
  };
  // A new folder for each case, so the files forced into one do not make the next refuse; the
  // installed folder is shared.
  for (const Case& c : kCases) {
    TempDir current;
    current.Write(c.present, "mine");
    PosixFileSystem fs(current.path(), {installed_.path().string()});
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunInit(InitOptions{false}, fs, out, err), kExitCannotWrite) << "case " << c.name;
    // The message gives the name as it is on disk: FAN_VER.DAT, not Fan_VER.Dat.
    EXPECT_EQ(err.str(), std::string("barnvent init: ") + c.present +
                             " is there already; --force replaces it\n")
        << "case " << c.name;
    EXPECT_EQ(out.str(), "") << "case " << c.name;
    EXPECT_EQ(current.Read(c.present), "mine") << "case " << c.name;
    // Nothing at all was copied.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(current.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "case " << c.name;

    // The same folder again, now forced: the defaults must replace what the refusal left.
    EXPECT_EQ(RunInit(InitOptions{true}, fs, out, err), kExitDone) << "case " << c.name;
    EXPECT_EQ(current.Read("OthrTemp.Dat"), "default OthrTemp.Dat") << "case " << c.name;
    EXPECT_EQ(current.Read("Fan_VER.Dat"), "default Fan_VER.Dat") << "case " << c.name;
  }
}

TEST_F(InitTest, MissingDefaultCopiesNothingAndSaysWhereItLooked) {
  // The other two defaults are still installed, so the empty folder at the end shows that all are
  // looked for before the first is copied.
  std::filesystem::remove(installed_ / "OthrTemp.Dat");
  EXPECT_EQ(Run(false), kExitCannotRead);
  EXPECT_EQ(err_.str(), "barnvent init: no default OthrTemp.Dat installed in " +
                            installed_.path().string() + "\n");
  EXPECT_TRUE(Entries().empty());
}

TEST_F(InitTest, FolderThatCannotBeWrittenEndsWithCannotWrite) {
  // A folder under a default's name cannot be opened for writing whatever the user's rights, so
  // this holds for root too. The run is forced to get past the refusal of names already there.
  std::filesystem::create_directory(current_ / "Bin_Temp.Dat");
  EXPECT_EQ(Run(true), kExitCannotWrite);
  EXPECT_EQ(err_.str(),
            "barnvent init: cannot write Bin_Temp.Dat (a folder, not a regular file): Is a "
            "directory\n");
  EXPECT_TRUE(std::filesystem::is_directory(current_ / "Bin_Temp.Dat"));
}

}  // namespace
}  // namespace barnvent
