#include "screens/save_dialogue.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "support/colour_areas.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::ColoursAre;
using testing::MatchesGolden;
using testing::ScriptExhausted;
using testing::TempDir;
using testing::TestUi;

constexpr char kFanFile[] = "Fan_VER.Dat";
constexpr char kOwnFile[] = "OthrTemp.Dat";
constexpr char kOldFan[] = "    1.00    0.90    0.80   10.00    9.00    8.00\r\nold\r\n";
constexpr char kOldOwn[] = "  100  200\r\n";

// Runs a test over a fresh temporary folder as the data folder, where the
// dialogues find their files under the standard names.
class SaveChangedDataTest : public ::testing::Test {
 protected:
  SaveChangedDataTest() {
    t_.d.FanInFileName = t_.d.FanOutFileName = kFanFile;
    t_.d.OwnTempInFileName = t_.d.OwnTempOutFileName = kOwnFile;
    for (int k = 1; k <= 10; ++k) {
      for (int p = 1; p <= 3; ++p) {
        t_.d.FanFlow[p][k] = k + 0.25 * p;
        t_.d.FanVer[p][k] = 10.0 * k - 1.5 * p;
      }
    }
    for (int b = 1; b <= 15; ++b) t_.d.BinHours[b][11] = 40.0 * b;
  }

  // The fan file as written: each value Real 8:2, each line ended by CR LF.
  std::string ExpectedFanFile() const {
    std::string out;
    char field[32];
    for (int k = 1; k <= 10; ++k) {
      for (int p = 1; p <= 3; ++p) {
        std::snprintf(field, sizeof field, "%8.2f", t_.d.FanFlow[p][k]);
        out += field;
      }
      for (int p = 1; p <= 3; ++p) {
        std::snprintf(field, sizeof field, "%8.2f", t_.d.FanVer[p][k]);
        out += field;
      }
      out += "\r\n";
    }
    return out;
  }

  // The own-location file: one line of 15 values Real 5:0 and CR LF.
  std::string ExpectedOwnFile() const {
    std::string out;
    char field[32];
    for (int b = 1; b <= 15; ++b) {
      std::snprintf(field, sizeof field, "%5.0f", t_.d.BinHours[b][11]);
      out += field;
    }
    return out + "\r\n";
  }

  TempDir dir_;
  PosixFileSystem folder_{dir_.path()};
  TestUi t_{folder_};
  Ui& ui_ = t_.ui;
};

TEST_F(SaveChangedDataTest, EachAnswerActsOnlyOnItsOwnFile) {
  struct Case {
    const char* name;
    bool fan_changed, temp_changed;
    const char* keys;
    bool fan_saved, own_saved;
  } const kCases[] = {
      {"neither", false, false, "", false, false},
      {"fan Y", true, false, "Y", true, false},
      {"fan y", true, false, "y", true, false},
      {"fan N", true, false, "N", false, false},
      {"fan other keys first", true, false, "xq1 n", false, false},
      {"temp y", false, true, "y", false, true},
      {"temp n", false, true, "n", false, false},
      {"both Y N", true, true, "Yn", true, false},
      {"both N Y", true, true, "NY", false, true},
      {"both y y", true, true, "yy", true, true},
      {"both n n", true, true, "nN", false, false},
  };
  for (const Case& c : kCases) {
    dir_.Write(kFanFile, kOldFan);
    dir_.Write(kOwnFile, kOldOwn);
    TestUi t(folder_);
    t.d = t_.d;
    Ui& ui = t.ui;
    t.d.FanDataChanged = c.fan_changed;
    t.d.TempDataChanged = c.temp_changed;
    t.terminal.Keys(c.keys);
    SaveChangedData(ui);
    EXPECT_EQ(t.terminal.keys_left(), 0u) << "case " << c.name;
    EXPECT_EQ(dir_.Read(kFanFile), c.fan_saved ? ExpectedFanFile() : kOldFan) << "case " << c.name;
    EXPECT_EQ(dir_.Read(kOwnFile), c.own_saved ? ExpectedOwnFile() : kOldOwn) << "case " << c.name;
    // The flags stay as they were, saved or not.
    EXPECT_EQ(t.d.FanDataChanged, c.fan_changed) << "case " << c.name;
    EXPECT_EQ(t.d.TempDataChanged, c.temp_changed) << "case " << c.name;
    // Nothing else is left in the folder (no temporary file).
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.path()))
      ++entries;
    EXPECT_EQ(entries, 2) << "case " << c.name;
  }
}

TEST_F(SaveChangedDataTest, EndsWithTheWholeScreenClearedLightGreyOnBlack) {
  for (const char* keys : {"", "n", "nn"}) {
    TestUi t(folder_);
    t.d = t_.d;
    Ui& ui = t.ui;
    t.d.FanDataChanged = keys[0] != '\0';
    t.d.TempDataChanged = std::string(keys).size() == 2;
    t.console.SetBackColour(4);
    t.console.SetTextColour(14);
    t.console.WriteText("left over");
    t.console.SetWindow(10, 10, 20, 20);
    t.terminal.Keys(keys);
    SaveChangedData(ui);
    const Screen& s = t.console;
    for (int row = 1; row <= 25; ++row) {
      EXPECT_TEXT(s, 1, row, std::string(80, ' '), 7, 0) << "case '" << keys << "'";
    }
    EXPECT_EQ(s.WindowLeft(), 1);
    EXPECT_EQ(s.WindowTop(), 1);
    EXPECT_EQ(s.WindowRight(), 80);
    EXPECT_EQ(s.WindowBottom(), 25);
    EXPECT_EQ(s.TextColour(), 7);
    EXPECT_EQ(s.BackColour(), 0);
  }
}

// Each question as it waits for its answer: the whole screen cleared in its
// background, the frame in its colour, the two lines in its text colour with
// the output file's name, and the cursor after the second line.
TEST_F(SaveChangedDataTest, EachQuestionWaitsInItsColoursWithTheOutputFileName) {
  struct Case {
    const char* name;
    bool temp_changed;
    const char* keys;  // the answers before the question
    const char* golden;
    int frame_fg, text_fg, bg;
    const char* first_line;
    const char* second_line;
    int cursor_x;
  } const kCases[] = {
      {"fan question, on black", false, "", "save_fan_question.txt", 5, 15, 0,
       "You changed the fan data.  Enter <Y> if you wish to save the new",
       "data in file Fan_VER.Dat or <N> not to save the changes: ", 65},
      {"temperature question after the fan question, on light grey", true, "n",
       "save_temp_question.txt", 15, 8, 7,
       "You changed temperature data.  Enter <Y> if you wish to have the",
       "data saved in file OthrTemp.Dat or <N> not to save changes: ", 68},
  };
  for (const Case& c : kCases) {
    TestUi t(folder_);
    t.d = t_.d;
    t.d.FanDataChanged = true;
    t.d.TempDataChanged = c.temp_changed;
    t.terminal.Keys(c.keys);
    EXPECT_THROW(SaveChangedData(t.ui), ScriptExhausted) << "case " << c.name;
    const Screen& s = t.console;
    EXPECT_TRUE(MatchesGolden(s, c.golden)) << "case " << c.name;
    EXPECT_TEXT(s, 5, 8, "╔", c.frame_fg, c.bg) << "case " << c.name;
    EXPECT_TEXT(s, 75, 13, "╝", c.frame_fg, c.bg) << "case " << c.name;
    EXPECT_TEXT(s, 8, 10, c.first_line, c.text_fg, c.bg) << "case " << c.name;
    EXPECT_TEXT(s, 8, 11, c.second_line, c.text_fg, c.bg) << "case " << c.name;
    EXPECT_TEXT(s, c.cursor_x, 11, "     ", -1, c.bg) << "case " << c.name;
    EXPECT_EQ(s.ScreenCursorX(), c.cursor_x) << "case " << c.name;
    EXPECT_EQ(s.ScreenCursorY(), 11) << "case " << c.name;
    for (int row : {1, 12, 25}) EXPECT_TEXT(s, 1, row, " ", -1, c.bg) << "case " << c.name;
    EXPECT_TEXT(s, 80, 25, " ", -1, c.bg) << "case " << c.name;
  }
}

// Every cell of the two questions as they wait: the fan question clears the
// screen in magenta on black and writes white; the temperature question clears
// it white on light grey and writes dark grey. The five blanks at the answer
// position are written in the text colour.
TEST_F(SaveChangedDataTest, EveryCellOfBothQuestions) {
  t_.d.FanDataChanged = true;
  t_.d.TempDataChanged = true;
  t_.terminal.Keys("n");
  EXPECT_THROW(SaveChangedData(ui_), ScriptExhausted);
  // Both flags set and n to the fan question: the temperature question waits.
  EXPECT_TRUE(ColoursAre(t_.console, 15, 7, {{8, 10, 71, 10, 8, 7}, {8, 11, 72, 11, 8, 7}}))
      << "temperature question";

  // Only the fan flag set: the fan question waits.
  TestUi t(folder_);
  t.d = t_.d;
  t.d.TempDataChanged = false;
  Ui& ui = t.ui;
  EXPECT_THROW(SaveChangedData(ui), ScriptExhausted);
  EXPECT_TRUE(
      ColoursAre(t.terminal.shown(), 5, 0, {{8, 10, 71, 10, 15, 0}, {8, 11, 69, 11, 15, 0}}))
      << "fan question";
}

TEST_F(SaveChangedDataTest, QuestionsNameTheOutputFiles) {
  t_.d.FanDataChanged = true;
  t_.d.TempDataChanged = true;
  t_.d.FanOutFileName = "FanOut.Dat";
  t_.d.OwnTempOutFileName = "Own.Dat";
  t_.terminal.Keys("y");
  EXPECT_THROW(SaveChangedData(ui_), ScriptExhausted);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "FanOut.Dat"));
  EXPECT_FALSE(std::filesystem::exists(dir_ / kFanFile));
  EXPECT_TEXT(t_.console, 8, 11, "data saved in file Own.Dat or <N> not to save changes: ", 8, 7);
}

TEST_F(SaveChangedDataTest, SecondRunAsksAgain) {
  t_.d.FanDataChanged = true;
  t_.terminal.Keys("y");
  SaveChangedData(ui_);
  t_.d.FanFlow[1][1] = 7.5;
  t_.terminal.Keys("Y");
  SaveChangedData(ui_);
  EXPECT_EQ(t_.terminal.keys_left(), 0u);
  EXPECT_EQ(dir_.Read(kFanFile), ExpectedFanFile());
}

}  // namespace
}  // namespace barnvent
