#include "flow/main_sequence.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "console/endings.hpp"
#include "data/runtime_error.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using ::testing::HasSubstr;
using testing::TempDir;
using testing::TestUi;

constexpr const char* kDataFiles[] = {"Bin_Temp.Dat", "OthrTemp.Dat", "Fan_VER.Dat"};

// A run over a fresh folder that holds the chosen data files, handed to the
// program as its data folder.
class RunBarnventTest : public ::testing::Test {
 protected:
  void CopyShipped(const std::string& name) {
    dir_.Write(name, testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
  }

  TempDir dir_;
  PosixFileSystem folder_{dir_.path()};
  TestUi t_{folder_};
  Ui& ui_ = t_.ui;
};

TEST_F(RunBarnventTest, InterruptKeyAtAnyIntroductionScreenEndsBeforeAnyFileIsRead) {
  // No data files: had a loader run, the run would end with a file error.
  for (int at = 0; at < 3; ++at) {
    TestUi t(folder_);
    Ui& ui = t.ui;
    t.terminal.Keys(std::string(static_cast<std::size_t>(at), ' '));
    t.terminal.Interrupt();
    EXPECT_THROW(RunBarnvent(ui), Interrupted) << "case " << at;
    EXPECT_EQ(t.d.FanInFileName, "Fan_VER.Dat") << "case " << at;
    EXPECT_EQ(t.d.OwnTempOutFileName, "OthrTemp.Dat") << "case " << at;
  }
}

TEST_F(RunBarnventTest, FileFailuresEndTheRunAfterTheIntroduction) {
  struct Case {
    const char* name;
    std::vector<std::string> present;
    const char* bad_file;  // written with an invalid number on line 2
    int code;
    const char* place;
    bool bins_read, own_read;
  } const kCases[] = {
      {"Bin_Temp.Dat missing",
       {"OthrTemp.Dat", "Fan_VER.Dat"},
       nullptr,
       2,
       "Bin_Temp.Dat",
       false,
       false},
      {"OthrTemp.Dat missing",
       {"Bin_Temp.Dat", "Fan_VER.Dat"},
       nullptr,
       2,
       "OthrTemp.Dat",
       true,
       false},
      {"only Fan_VER.Dat missing",
       {"Bin_Temp.Dat", "OthrTemp.Dat"},
       nullptr,
       2,
       "Fan_VER.Dat",
       true,
       true},
      {"bad number in Bin_Temp.Dat",
       {"OthrTemp.Dat", "Fan_VER.Dat"},
       "Bin_Temp.Dat",
       106,
       "Bin_Temp.Dat",
       true,
       false},
      {"bad number in Fan_VER.Dat",
       {"Bin_Temp.Dat", "OthrTemp.Dat"},
       "Fan_VER.Dat",
       106,
       "Fan_VER.Dat",
       true,
       true},
  };
  for (const Case& c : kCases) {
    for (const char* name : kDataFiles) std::filesystem::remove(dir_ / name);
    for (const std::string& name : c.present) CopyShipped(name);
    if (c.bad_file != nullptr) {
      CopyShipped(c.bad_file);
      std::string text = dir_.Read(c.bad_file);
      const std::size_t line2 = text.find('\n') + 1;
      text.insert(line2, "1,5 ");
      dir_.Write(c.bad_file, text);
    }
    TestUi t(folder_);
    Ui& ui = t.ui;
    t.terminal.Keys("abc");
    try {
      RunBarnvent(ui);
      ADD_FAILURE() << "case " << c.name << ": the run went on";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.code(), c.code) << "case " << c.name;
      EXPECT_THAT(e.place(), HasSubstr(c.place)) << "case " << c.name;
      if (c.bad_file != nullptr) {
        EXPECT_THAT(e.place(), HasSubstr("2")) << "case " << c.name;
      }
    }
    EXPECT_EQ(t.terminal.keys_left(), 0u) << "case " << c.name;
    // The shipped files hold no zero hours in bin 8 of the first city (line 1
    // of Bin_Temp.Dat) nor of the own location.
    EXPECT_EQ(t.d.BinHours[8][1] != 0.0, c.bins_read) << "case " << c.name;
    EXPECT_EQ(t.d.BinHours[8][11] != 0.0, c.own_read) << "case " << c.name;
  }
}

// Loading draws nothing: the third introduction screen is what the user sees
// when a file is missing and the run ends.
TEST_F(RunBarnventTest, ThirdIntroductionScreenStaysWhileTheFilesLoad) {
  CopyShipped("OthrTemp.Dat");
  CopyShipped("Fan_VER.Dat");
  t_.terminal.Keys("abc");
  EXPECT_THROW(RunBarnvent(ui_), RuntimeError);
  EXPECT_TRUE(testing::MatchesGolden(t_.console, "intro_how_to_answer.txt"));
}

// After the third key and the loading, the screen is cleared and the first
// wait is the elevation entry above the change notice, nothing else shown.
TEST_F(RunBarnventTest, FirstInputIsTheElevationOverTheChangeNotice) {
  for (const char* name : kDataFiles) CopyShipped(name);
  t_.terminal.Keys("abc");
  EXPECT_THROW(RunBarnvent(ui_), testing::ScriptExhausted);
  const Screen& s = t_.terminal.shown();
  EXPECT_TEXT(s, 4, 2, "elevation in m!", 1, 3);
  EXPECT_TEXT(s, 7, 5, "elevation", 3, 1);
  EXPECT_TEXT(s, 16, 23, "   You will have a chance to change your data    ", 0, 5);
  EXPECT_TEXT(s, 20, 1, std::string(61, ' '), -1, 0);
  for (int row = 8; row <= 21; ++row) EXPECT_TRUE(testing::BlankAt(s, 1, row, 80)) << row;
  EXPECT_EQ(s.ScreenCursorX(), 11);
  EXPECT_EQ(s.ScreenCursorY(), 6);
}

// One run from the first key to the quit of the change menu, with every
// answer the screens expect in the order of the first pass.
TEST_F(RunBarnventTest, FirstPassRunsTheScreensInOrderAndEndsAfterTheChangeMenu) {
  for (const char* name : kDataFiles) CopyShipped(name);
  testing::ScriptedTerminal& keys = t_.terminal;
  keys.Keys("123");                                       // introduction
  keys.Line("250").Line("1200").Line("35").Line("0.08");  // four windows
  keys.Line("1500").Line("-20").Line("0.5");              // coefficients
  keys.Keys("nn");                                        // letter menu
  keys.Keys("n");                                         // fan editor
  keys.Keys("g");                                         // guidance
  keys.Line("a").Line("2").Line("n");                     // stage 1
  keys.Line("b").Line("2").Line("n");                     // stage 2
  keys.Line("n").Line("n").Line("n").Line("n");           // stages 3 to 6
  keys.Line("15");                                        // set point
  keys.Keys("n");                                         // no alteration
  keys.Keys("ay");                                        // city a, confirmed
  keys.Keys("q");                                         // change menu
  ASSERT_NO_THROW(RunBarnvent(ui_));
  EXPECT_EQ(keys.keys_left(), 0u);
  const DesignData& d = t_.d;
  EXPECT_EQ(d.Elevation, 250.0);
  EXPECT_EQ(d.ElectricityCost, 0.08);
  EXPECT_EQ(d.HeatCoefC, 0.5);
  EXPECT_FALSE(d.FanDataChanged);
  EXPECT_FALSE(d.TempDataChanged);
  EXPECT_EQ(d.FanCount[1][1], 2);
  EXPECT_EQ(d.FanCount[2][2], 2);
  EXPECT_EQ(d.StageCount, 2);
  EXPECT_EQ(d.SetPoint[1], 15.0);
  EXPECT_EQ(d.CityIndex, 1);
  EXPECT_TRUE(d.HasResult);
  // The save dialogues offered nothing and left the screen cleared.
  EXPECT_TRUE(testing::TextAt(t_.console, 1, 12, std::string(80, ' '), 7, 0));
  for (const char* name : kDataFiles) {
    EXPECT_EQ(dir_.Read(name),
              testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name))
        << name;
  }
}

}  // namespace
}  // namespace barnvent
