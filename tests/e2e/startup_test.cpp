// The start of a run with the real program in tmux: the interrupt key at the
// introduction, and the data files that end the run while they load.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/program_copy.hpp"
#include "support/tmux_journey.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
};

// A run of text on the screen and the colours every character of it shows.
struct Shown {
  int col;
  int row;
  std::string text;
  int fg;
  int bg;
};

std::string Repeated(const char* ch, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += ch;
  return out;
}

std::size_t Characters(const std::string& utf8) {
  std::size_t count = 0;
  for (const char ch : utf8) count += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
  return count;
}

TEST_F(StartupTest, IntroductionScreensShowTheirFramesTextAndColours) {
  // Positions, texts and colours as the three screens are defined; all of
  // it on black. The frames are of double lines.
  const std::string welcome_top = "╔" + Repeated("═", 58) + "╗";
  const std::string welcome_bottom = "╚" + Repeated("═", 58) + "╝";
  const std::string needed_top = "╔" + Repeated("═", 50) + "╗";
  const std::string needed_bottom = "╚" + Repeated("═", 50) + "╝";
  const std::string note_top = "╔" + Repeated("═", 78) + "╗";
  const std::string note_bottom = "╚" + Repeated("═", 78) + "╝";
  const std::string outer_top = "╔" + Repeated("═", 58) + "╗";
  const std::string inner_top = "╔" + Repeated("═", 54) + "╗";
  const std::string inner_bottom = "╚" + Repeated("═", 54) + "╝";
  const std::vector<Shown> kWelcome = {
      {1, 1, welcome_top, 13, 0},
      {1, 6, "║", 13, 0},
      {60, 6, "║", 13, 0},
      {1, 12, welcome_bottom, 13, 0},
      {7, 3, "WELCOME TO THE DUTY FACTOR CALCULATION PROGRAM", 15, 0},
      {6, 5, "This program will calculate the duty factor and  ", 15, 0},
      {6, 8, "can be changed to your own data.                 ", 15, 0},
      {18, 10, "press any key to continue", 15, 0},
  };
  std::vector<Shown> data_needed = kWelcome;
  data_needed.insert(data_needed.end(),
                     {
                         {27, 13, needed_top, 13, 0},
                         {27, 20, "║", 13, 0},
                         {78, 20, "║", 13, 0},
                         {27, 25, needed_bottom, 13, 0},
                         {30, 15, " You will also need data related to thermal  ", 15, 0},
                         {30, 22, " (m3/s), and the unit cost of electricity.   ", 15, 0},
                         {40, 24, "press any key to continue", 15, 0},
                     });
  const std::vector<Shown> kHowToAnswer = {
      {1, 15, note_top, 15, 0},
      {1, 19, "║", 15, 0},
      {80, 19, "║", 15, 0},
      {1, 24, note_bottom, 15, 0},
      {4, 16, "NOTE: When BARNVENT starts it will need three data files on the currently", 7, 0},
      {4, 20, "for a city of your choice (which can be changed and saved).              ", 7, 0},
      {6, 22, "If the files are not available for BARNVENT, exit with Control<BREAK>", 15, 0},
      {10, 2, outer_top, 7, 0},
      {10, 8, "║", 7, 0},
      {69, 8, "║", 7, 0},
      {12, 3, inner_top, 5, 0},
      {12, 13, inner_bottom, 5, 0},
      {17, 5, "The next windows will provide you opportunities  ", 15, 0},
      {17, 9, "            There are no provisions for HELP.    ", 15, 0},
      {29, 11, "press any key to continue", 15, 0},
      // Cleared, and not drawn on since: the welcome box is gone.
      {1, 1, std::string(80, ' '), 7, 0},
      {1, 25, std::string(80, ' '), 7, 0},
  };
  const struct Case {
    const char* name;
    const std::vector<Shown>& shown;
  } kCases[] = {
      {"welcome", kWelcome},
      {"data needed", data_needed},
      {"data files and how to answer", kHowToAnswer},
  };

  TmuxSession session({kProgram});
  session.Start();
  for (int screen = 0; screen < 3; ++screen) {
    const Case& c = kCases[screen];
    SCOPED_TRACE(std::string("screen ") + c.name);
    const auto all_text_shown = [&c](const ShownScreen& s) {
      for (const Shown& expected : c.shown) {
        const int length = static_cast<int>(Characters(expected.text));
        if (s.TextAt(expected.col, expected.row, length) != expected.text) return false;
      }
      return true;
    };
    ASSERT_TRUE(session.WaitUntil(all_text_shown)) << session.Capture().Dump();
    // On the alternate screen, so that the user's shell comes back after.
    EXPECT_TRUE(session.AlternateScreen());
    const ShownScreen s = session.Capture();
    for (const Shown& expected : c.shown) {
      const int length = static_cast<int>(Characters(expected.text));
      for (int i = 0; i < length; ++i) {
        const ShownCell& cell = s.CellAt(expected.col + i, expected.row);
        if (cell.ch == U' ') {
          // A blank shows only its background.
          EXPECT_EQ(cell.bg, expected.bg) << "at " << expected.col + i << "," << expected.row;
          continue;
        }
        EXPECT_EQ(cell.fg, expected.fg) << "at " << expected.col + i << "," << expected.row;
        EXPECT_EQ(cell.bg, expected.bg) << "at " << expected.col + i << "," << expected.row;
      }
    }
    if (screen < 2) session.Type(" ");
  }
}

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
    ASSERT_TRUE(session.WaitForText(kIntroductionTexts[at])) << "case " << at;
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
       "Runtime error 002 at Bin_Temp.Dat (not in the current folder or "},
      // Named after the fan file, so both bin files were read without fault.
      {"only Fan_VER.Dat missing",
       "Fan_VER.Dat",
       nullptr,
       0,
       {},
       2,
       "Runtime error 002 at Fan_VER.Dat (not in the current folder or "},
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
    // A copy without installed defaults, so that a missing file is found
    // nowhere.
    TmuxSession session({ProgramWithoutInstalledData()});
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
