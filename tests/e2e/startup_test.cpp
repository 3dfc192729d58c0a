// The start of a run with the real program in tmux: the interrupt key at the
// introduction, and the data files that end the run while they load.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

// Text that only each introduction screen shows, in the order they come.
constexpr const char* kIntroTexts[] = {
    "WELCOME TO THE DUTY FACTOR CALCULATION PROGRAM",
    "You will also need data related to thermal",
    "There are no provisions for HELP.",
};

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }

  // Presses one key at each of the first `keys` introduction screens, each
  // once it is shown.
  static void PassIntroduction(TmuxSession& session, int keys) {
    for (int i = 0; i < keys; ++i) {
      ASSERT_TRUE(session.WaitForText(kIntroTexts[i])) << session.Capture().Dump();
      session.Type(" ");
    }
  }
};

TEST_F(StartupTest, InterruptKeyAtEachIntroductionScreenEndsWith255) {
  for (int at = 0; at < 3; ++at) {
    // No data files at all: a file opened before the third key would end
    // the run with error 2 instead.
    SessionOptions options;
    options.command = {kProgram};
    options.copy_data_files = false;
    TmuxSession session(options);
    session.Start();
    PassIntroduction(session, at);
    ASSERT_TRUE(session.WaitForText(kIntroTexts[at])) << "case " << at;
    session.Press("C-c");
    ASSERT_TRUE(session.WaitForExit()) << "case " << at << "\n" << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), 255) << "case " << at;
    const ShownScreen shown = session.Capture();
    EXPECT_TRUE(shown.Contains("^C")) << "case " << at << "\n" << shown.Dump();
    EXPECT_FALSE(shown.Contains("Runtime error")) << "case " << at << "\n" << shown.Dump();
  }
}

TEST_F(StartupTest, DataFileFailuresEndTheRunWithTheirErrorNumber) {
  struct Case {
    const char* name;
    const char* removed;             // a data file taken away, or nullptr
    const char* bad_file;            // a data file given an invalid number, or nullptr
    int bad_line;                    // the line of bad_file that gets it
    std::vector<const char*> fifos;  // files that must never be opened
    int status;
    const char* message;
  } const kCases[] = {
      // The other two files are pipes without a writer: opening either would
      // block the run, so its ending shows that neither was opened.
      {"Bin_Temp.Dat missing",
       "Bin_Temp.Dat",
       nullptr,
       0,
       {"OthrTemp.Dat", "Fan_VER.Dat"},
       2,
       "Runtime error 002 at Bin_Temp.Dat."},
      // Named after the fan file, so both bin files were read without fault.
      {"only Fan_VER.Dat missing",
       "Fan_VER.Dat",
       nullptr,
       0,
       {},
       2,
       "Runtime error 002 at Fan_VER.Dat."},
      {"bad number in Bin_Temp.Dat",
       nullptr,
       "Bin_Temp.Dat",
       3,
       {"Fan_VER.Dat"},
       106,
       "Runtime error 106 at Bin_Temp.Dat"},
      {"bad number in OthrTemp.Dat",
       nullptr,
       "OthrTemp.Dat",
       1,
       {"Fan_VER.Dat"},
       106,
       "Runtime error 106 at OthrTemp.Dat"},
  };
  for (const Case& c : kCases) {
    TmuxSession session({kProgram});
    const TempDir& work = session.work();
    if (c.removed != nullptr) std::filesystem::remove(work / c.removed);
    if (c.bad_file != nullptr) {
      // The line gets a number with a comma in front.
      std::string text = work.Read(c.bad_file);
      std::size_t at = 0;
      for (int line = 1; line < c.bad_line; ++line) at = text.find('\n', at) + 1;
      text.insert(at, "1,5 ");
      work.Write(c.bad_file, text);
    }
    for (const char* name : c.fifos) {
      std::filesystem::remove(work / name);
      ASSERT_EQ(mkfifo((work / name).c_str(), 0600), 0) << "case " << c.name;
    }
    session.Start();
    PassIntroduction(session, 3);
    ASSERT_TRUE(session.WaitForExit()) << "case " << c.name << "\n" << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), c.status) << "case " << c.name;
    const ShownScreen shown = session.Capture();
    EXPECT_TRUE(shown.Contains(c.message)) << "case " << c.name << "\n" << shown.Dump();
    if (c.bad_file != nullptr) {
      // The diagnostic names the line too.
      std::string diagnostic;
      for (int row = 1; row <= shown.height(); ++row) {
        if (shown.RowText(row).find(c.message) != std::string::npos)
          diagnostic = shown.RowText(row);
      }
      EXPECT_NE(diagnostic.find(std::to_string(c.bad_line), std::string(c.message).size()),
                std::string::npos)
          << "case " << c.name << ": " << diagnostic;
    }
  }
}

}  // namespace
}  // namespace barnvent::testing
