// A run with a design file: the design opened on its results screen with the
// change menu, and the question at the end to keep the design shown in the
// file, asked only when it differs from the file's.
#include "flow/design_session.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "data/runtime_error.hpp"
#include "design/design_reader.hpp"
#include "design/design_template.hpp"
#include "design/design_writer.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::ScriptedTerminal;
using testing::ScriptExhausted;
using testing::TempDir;
using testing::TestUi;

// The README's first design; its figures from the shipped data files.
constexpr const char* kDesign = R"(format = "barnvent-design-1"
[building]
elevation = 300
ua = 900
fp = 40
electricity_cost = 0.10
[herd]
heat = [1200, -15, 0.2]
[fans.c]
name = "Model C"
flow = [1.65, 1.49, 1.30]
ver = [5.80, 5.13, 4.40]
[[stage]]
fans = { c = 2 }
[[stage]]
fans = { c = 2, e = 2 }
[[stage]]
fans = { c = 2, e = 2, g = 2 }
[thermostat]
set_points = [12, 18]
[location]
name = "Home farm"
city = 4
)";

class DesignSessionTest : public ::testing::Test {
 protected:
  DesignSessionTest() {
    for (const char* name : {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"}) {
      folder_.Write(name,
                    testing::ReadFile(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data" / name));
    }
    folder_.Write("barn.toml", kDesign);
    session_ = {"barn.toml", ReadDesignFile(fs_, "barn.toml")};
  }

  TempDir folder_;
  PosixFileSystem fs_{folder_.path()};
  DesignSession session_;
};

// The results screen of the design with the change menu over it, without
// the introduction: the summary figures of the README's results screen
// (tools/season_reference.py e2e_south_bend).
TEST_F(DesignSessionTest, OpensOnTheResultsScreenWithTheChangeMenu) {
  TestUi t(fs_);
  // The only key, ignored by the change menu; an introduction would have
  // taken it and waited on its second screen.
  t.terminal.Keys("x");
  EXPECT_THROW(RunBarnventWithDesign(t.ui, session_), ScriptExhausted);
  const Screen& s = t.console;
  EXPECT_TEXT(s, 39, 12, " rate, m3/s:    13.86", 15, 0);
  EXPECT_TEXT(s, 39, 14, "Duty Factor:   0.4178", 15, 0);
  EXPECT_TEXT(s, 39, 17, " ventilate: $ 1643.01", 15, 0);
  EXPECT_TEXT(s, 39, 19, "Average VER:     7.39", 15, 0);
  EXPECT_TEXT(s, 38, 23, "        Changes <c> or Quit <q>? ", 4, 0);
  EXPECT_EQ(t.d.CityIndex, 4);
  EXPECT_FALSE(t.d.FanDataChanged);
  EXPECT_FALSE(t.d.TempDataChanged);
}

TEST_F(DesignSessionTest, QuitAsksToSaveOnlyADesignThatDiffers) {
  // Unchanged: q ends the run without any question.
  {
    TestUi t(fs_);
    t.terminal.Keys("q");
    RunBarnventWithDesign(t.ui, session_);
    EXPECT_EQ(t.terminal.keys_left(), 0U);
    EXPECT_EQ(folder_.Read("barn.toml"), kDesign);
    EXPECT_EQ(t.console.CellAt(1, 1).bg, 0);
  }
  // The set points changed, then the same ones again: nothing differs.
  {
    TestUi t(fs_);
    t.terminal.Keys("cs").Line("10").Line("20").Keys("n");
    t.terminal.Keys("cs").Line("12").Line("18").Keys("n").Keys("q");
    RunBarnventWithDesign(t.ui, session_);
    EXPECT_EQ(t.terminal.keys_left(), 0U);
    EXPECT_EQ(folder_.Read("barn.toml"), kDesign);
  }
  // Changed set points: the question, in the save dialogues' style.
  Design changed = *session_.opened;
  changed.set_points = {10.0, 20.0};
  for (const char answer : {'n', 'y'}) {
    TestUi t(fs_);
    t.terminal.Keys("cs").Line("10").Line("20").Keys("n").Keys("q");
    EXPECT_THROW(RunBarnventWithDesign(t.ui, session_), ScriptExhausted);
    const Screen& s = t.console;
    EXPECT_TEXT(s, 8, 10, "The design differs from its file.  Enter <Y> if you wish to save", 15,
                0);
    EXPECT_TEXT(s, 8, 11, "it in file barn.toml or <N> not to save it: ", 15, 0);
    EXPECT_EQ(s.CellAt(5, 8).ch, kFrameTopLeft);
    EXPECT_EQ(s.CellAt(5, 8).fg, 11);
    EXPECT_EQ(s.CellAt(75, 13).ch, kFrameBottomRight);
    EXPECT_EQ(s.ScreenCursorX(), 52);
    EXPECT_EQ(s.ScreenCursorY(), 11);

    TestUi again(fs_);
    again.terminal.Keys("cs").Line("10").Line("20").Keys("n").Keys("q").Keys(
        std::string(1, answer));
    RunBarnventWithDesign(again.ui, session_);
    EXPECT_EQ(again.terminal.keys_left(), 0U);
    // The names of the file stay with the figures they belong to.
    EXPECT_EQ(folder_.Read("barn.toml"), answer == 'y' ? WriteDesign(changed) : kDesign)
        << "answer " << answer;
    EXPECT_EQ(again.console.CellAt(40, 10).ch, U' ');
    EXPECT_EQ(again.console.CellAt(40, 10).bg, 0);
    folder_.Write("barn.toml", kDesign);
  }
  EXPECT_NE(WriteDesign(changed).find("name = \"Home farm\"\ncity = 4\n"), std::string::npos);
  EXPECT_NE(WriteDesign(changed).find("name = \"Model C\"\n"), std::string::npos);
}

// A design file that does not exist yet: the usual first pass from the
// introduction on, and at the end the design is offered for the file. The
// README's first design typed in gives the template's file, byte for byte.
TEST_F(DesignSessionTest, NewFileGetsTheDesignOfTheFirstPass) {
  std::filesystem::create_directory(folder_ / "designs");
  const DesignSession session{"designs/new.toml", std::nullopt};
  TestUi t(fs_);
  ScriptedTerminal& k = t.terminal;
  k.Keys("123");  // the introduction
  k.Line("300").Line("900").Line("40").Line("0.10");
  k.Line("1200").Line("-15").Line("0.2").Keys("nn");
  k.Keys("n");  // the fan catalogue as it is
  k.Keys("x");  // the guidance
  k.Line("c2").Line("n").Line("e2").Line("n").Line("g2").Line("n");
  k.Line("n").Line("n").Line("n");
  k.Line("12").Line("18").Keys("n");
  k.Keys("dy");  // South Bend IN
  k.Keys("q").Keys("y");
  RunBarnventWithDesign(t.ui, session);
  EXPECT_EQ(k.keys_left(), 0U);
  EXPECT_EQ(folder_.Read("designs/new.toml"), WriteDesign(TemplateDesign()));
}

// A saved design names the fans it uses after the catalogue's names file,
// where it gives them no name of its own.
TEST_F(DesignSessionTest, SavedDesignRecordsTheCatalogueNamesOfItsFans) {
  folder_.Write("Fan_VER.names", "\n\nCatalogue C\n\nBig box 36\n\nTunnel 50\n");
  TestUi t(fs_);
  t.terminal.Keys("cs").Line("10").Line("20").Keys("n").Keys("q").Keys("y");
  RunBarnventWithDesign(t.ui, session_);
  const std::string saved = folder_.Read("barn.toml");
  EXPECT_NE(saved.find("[fans.c]\nname = \"Model C\"\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[fans.e]\nname = \"Big box 36\"\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("[fans.g]\nname = \"Tunnel 50\"\n"), std::string::npos) << saved;
  EXPECT_EQ(ReadDesignFile(fs_, "barn.toml").fans[4]->name, "Big box 36");

  // A names file that is not UTF-8 leaves the names out, and the save done.
  folder_.Write("barn.toml", kDesign);
  folder_.Write("Fan_VER.names", "\xFF\n");
  TestUi again(fs_);
  again.terminal.Keys("cs").Line("10").Line("20").Keys("n").Keys("q").Keys("y");
  RunBarnventWithDesign(again.ui, session_);
  EXPECT_EQ(folder_.Read("barn.toml").find("Big box"), std::string::npos);
  EXPECT_NE(folder_.Read("barn.toml"), kDesign);
}

TEST_F(DesignSessionTest, SaveOntoAFileThatCannotBeWrittenEndsAsADataFileSave) {
  std::filesystem::create_directory(folder_ / "gone");
  DesignSession session{"gone/barn.toml", session_.opened};
  std::filesystem::remove(folder_ / "gone");
  TestUi t(fs_);
  t.terminal.Keys("cs").Line("10").Line("20").Keys("n").Keys("q").Keys("y");
  try {
    RunBarnventWithDesign(t.ui, session);
    ADD_FAILURE() << "the save did not fail";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ENOENT);
    EXPECT_EQ(error.place(), "gone/barn.toml");
  }
}

}  // namespace
}  // namespace barnvent
