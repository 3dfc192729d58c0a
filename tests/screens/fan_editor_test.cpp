#include "screens/fan_editor.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "support/colour_areas.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::Area;
using testing::ColoursAre;
using testing::MatchesGolden;
using testing::ScriptExhausted;
using testing::TestUi;

// Flows at 0, 12.5 and 25 Pa, then VERs, of models a to j.
constexpr std::array<std::array<double, 6>, 10> kCatalogue = {{
    {0.45, 0.40, 0.34, 12.5, 11.1, 9.2},
    {0.95, 0.88, 0.80, 14.25, 13.0, 11.75},
    {1.60, 1.48, 1.35, 16.0, 15.2, 13.8},
    {2.35, 2.2, 2.05, 18.4, 17.1, 15.66},
    {3.1, 2.9, 2.7, 20.0, 18.5, 16.9},
    {4.2, 3.95, 3.6, 21.3, 19.8, 18.0},
    {5.5, 5.2, 4.85, 22.75, 21.0, 19.4},
    {6.8, 6.45, 6.0, 23.9, 22.2, 20.5},
    {8.15, 7.7, 7.25, 24.5, 23.0, 21.1},
    {10.0, 9.5, 8.9, 25.6, 24.1, 22.3},
}};

struct Fixture {
  Fixture() {
    for (int k = 1; k <= 10; ++k) {
      for (int p = 1; p <= 3; ++p) {
        t.d.FanFlow[p][k] = kCatalogue[k - 1][p - 1];
        t.d.FanVer[p][k] = kCatalogue[k - 1][p + 2];
      }
    }
    OpenFanDataWindow(ui);
  }
  void Lines(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) t.terminal.Line(line);
  }
  TestUi t;
  Ui& ui = t.ui;
};

TEST(EditFanData, ListsTheCatalogueAndWaitsAtTheAnswerField) {
  Fixture f;
  EXPECT_THROW(EditFanData(f.ui), ScriptExhausted);
  const Screen& s = f.t.console;
  EXPECT_TRUE(MatchesGolden(s, "fan_listing.txt"));
  struct Cell {
    const char* name;
    int col, row;
    const char* text;
    int fg, bg;
  } const kCells[] = {
      {"title", 13, 2, "Data are listed as [air flow/fan, m3/s] @ [VER, m3/skW] ", 0, 7},
      {"frame", 1, 10, "█", 9, -1},
      {"heading", 11, 5, "There are ten possible fans in the selection; their data are:", 7, 0},
      {"columns", 10, 7, "Fan Model            0 Pa            12.5 Pa            25 Pa  ", 15, 0},
      {"model a", 2, 8, "            a            0.45 @ 12.50     0.40 @ 11.10       0.34 @  9.20",
       7, 0},
      {"question", 11, 19, "Enter fan designation <a..j> to change data, or <n> for none ", 7, 0},
  };
  for (const Cell& c : kCells) {
    EXPECT_TRUE(testing::TextAt(s, c.col, c.row, c.text, c.fg, c.bg)) << "case " << c.name;
  }
  EXPECT_EQ(f.t.shared.SavedCursorX, 71);
  EXPECT_EQ(f.t.shared.SavedCursorY, 15);
  EXPECT_EQ(s.ScreenCursorX(), 72);
  EXPECT_EQ(s.ScreenCursorY(), 19);
}

// Every cell of the editor's screen. The window opens after a screen that
// left white text, so the blanks its clears leave are white; the listing and
// the question are light grey, the column heading white.
TEST(EditFanData, EveryCellOfTheListingAndOfTheEntryRows) {
  const std::vector<Area> box = {
      {1, 1, 80, 23, 9, 0},    // the sides and the bottom edge
      {2, 1, 79, 1, 9, 7},     // top edge over the band
      {2, 3, 79, 3, 9, 7},     // band's lower edge
      {2, 2, 79, 2, 15, 7},    // band
      {13, 2, 68, 2, 0, 7},    // title
      {2, 4, 79, 22, 15, 0},   // body
      {11, 5, 71, 5, 7, 0},    // "There are ten possible fans ..."
      {2, 8, 74, 17, 7, 0},    // the ten models
      {11, 19, 79, 19, 7, 0},  // the question and its cleared answer field
      {6, 20, 79, 21, 7, 0},   // rows 16 and 17 of the window, cleared
  };
  // The entry rows replace the question in light grey from the first column.
  std::vector<Area> entry = box;
  entry.push_back({2, 19, 79, 21, 7, 0});
  struct Case {
    const char* name;
    const char* key;
    const std::vector<Area>& colours;
  } const kCases[] = {{"listing", "", box}, {"entry rows", "c", entry}};
  for (const Case& c : kCases) {
    TestUi t;
    Ui& ui = t.ui;
    t.console.SetTextColour(15);
    OpenFanDataWindow(ui);
    t.terminal.Keys(c.key);
    EXPECT_THROW(EditFanData(ui), ScriptExhausted) << "case " << c.name;
    EXPECT_TRUE(ColoursAre(t.terminal.shown(), 15, 0, c.colours)) << "case " << c.name;
  }
}

TEST(EditFanData, EntryRowsOfOneModel) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* golden;
    int cursor_row;  // screen row where the next value is awaited, column 51
  } const kCases[] = {
      {"air flows", {"1.7", "1.55"}, "fan_entry_flows.txt", 21},
      {"VERs", {"1.7", "1.55", "1.4", "16.5", "105"}, "fan_entry_vers.txt", 21},
  };
  for (const Case& c : kCases) {
    Fixture f;
    f.t.terminal.Keys("c");
    f.Lines(c.lines);
    EXPECT_THROW(EditFanData(f.ui), ScriptExhausted) << "case " << c.name;
    EXPECT_TRUE(MatchesGolden(f.t.console, c.golden)) << "case " << c.name;
    EXPECT_EQ(f.t.console.ScreenCursorX(), 51) << "case " << c.name;
    EXPECT_EQ(f.t.console.ScreenCursorY(), c.cursor_row) << "case " << c.name;
    EXPECT_TEXT(f.t.console, 2, 19, "                 ", 7, 0) << "case " << c.name;
  }
}

TEST(EditFanData, VerOfHundredPushesTheRestOfItsRowRight) {
  Fixture f;
  f.t.terminal.Keys("c");
  f.Lines({"1.7", "1.55", "1.4", "16.5", "105", "14"});
  f.t.terminal.Keys("n");
  EditFanData(f.ui);
  EXPECT_TRUE(MatchesGolden(f.t.console, "fan_listing_wide_ver.txt"));
  EXPECT_TEXT(f.t.console, 48, 10, " @ 105.00       1.40 @ 14.00", 7, 0);
}

// The listing is written over the last one in place, nothing cleared: a row
// that a wide value had pushed right keeps the last character of its old tail.
TEST(EditFanData, ShorterRowKeepsTheOldTailOfAWiderOne) {
  Fixture f;
  f.t.d.FanVer[3][4] = 100.0;
  f.t.terminal.Keys("d");
  f.Lines({"1", "1", "1", "1", "1", "1"});
  f.t.terminal.Keys("n");
  EditFanData(f.ui);
  EXPECT_TEXT(f.t.console, 67, 11, " @  1.000    ", 7, 0);
}

TEST(EditFanData, NoneLeavesTheCatalogueUnchanged) {
  for (const char* keys : {"n", "N", "xk1 n"}) {
    Fixture f;
    const DesignData before = f.t.d;
    f.t.terminal.Keys(keys);
    EditFanData(f.ui);
    EXPECT_FALSE(f.t.d.FanDataChanged) << "case " << keys;
    EXPECT_TRUE(f.t.d.FanFlow == before.FanFlow) << "case " << keys;
    EXPECT_TRUE(f.t.d.FanVer == before.FanVer) << "case " << keys;
    EXPECT_EQ(f.t.console.TotalBells(), 0) << "case " << keys;
    EXPECT_EQ(f.t.terminal.keys_left(), 0u) << "case " << keys;
  }
}

// Function and cursor keys are no designation, although the scan codes that
// follow them (Home 71, Up 72, PgUp 73, F7 65, F10 68) are the codes of the
// letters G, H, I, A and D.
TEST(EditFanData, FunctionAndCursorKeysAreNoDesignation) {
  Fixture f;
  for (int scan : {kScanHome, kScanUp, kScanPageUp, 65, 68}) f.t.terminal.Special(scan);
  f.t.terminal.Keys("n");
  EditFanData(f.ui);
  EXPECT_FALSE(f.t.d.FanDataChanged);
  EXPECT_EQ(f.t.terminal.keys_left(), 0u);
  EXPECT_EQ(f.t.console.TotalBells(), 0);
}

TEST(EditFanData, PickingAModelMarksTheCatalogueChangedBeforeAnyValue) {
  Fixture f;
  f.t.terminal.Keys("j");
  EXPECT_THROW(EditFanData(f.ui), ScriptExhausted);
  EXPECT_TRUE(f.t.d.FanDataChanged);
}

TEST(EditFanData, OldValuesTypedAgainStillMarkTheCatalogueChanged) {
  for (const char* key : {"c", "C"}) {
    Fixture f;
    const DesignData before = f.t.d;
    f.t.terminal.Keys(key);
    f.Lines({"1.60", "1.48", "1.35", "16.0", "15.2", "13.8"});
    f.t.terminal.Keys("n");
    EditFanData(f.ui);
    EXPECT_TRUE(f.t.d.FanDataChanged) << "case " << key;
    EXPECT_TRUE(f.t.d.FanFlow == before.FanFlow) << "case " << key;
    EXPECT_TRUE(f.t.d.FanVer == before.FanVer) << "case " << key;
  }
}

TEST(EditFanData, TypedValuesReplaceTheModelsSixValues) {
  Fixture f;
  f.t.terminal.Keys("B");
  f.Lines({"1.1 1.2", "1.3", "20", "21", "22"});
  f.t.terminal.Keys("n");
  EditFanData(f.ui);
  const double flows[] = {1.1, 1.2, 1.3};
  const double vers[] = {20, 21, 22};
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(f.t.d.FanFlow[p][2], flows[p - 1]) << "p " << p;
    EXPECT_EQ(f.t.d.FanVer[p][2], vers[p - 1]) << "p " << p;
    EXPECT_EQ(f.t.d.FanFlow[p][1], kCatalogue[0][p - 1]) << "p " << p;
  }
}

// 0 or a negative number typed at any of the six positions is asked again
// in place.
TEST(EditFanData, ZeroOrNegativeFlowOrVerIsRefused) {
  struct Case {
    const char* name;
    char key;
    int position;  // 0..2 flows, 3..5 VERs
    const char* refused;
  } const kCases[] = {
      {"a flow 0 Pa", 'a', 0, "0"},      {"e flow 12.5 Pa", 'e', 1, "0"},
      {"j flow 25 Pa", 'j', 2, "0"},     {"j VER 0 Pa", 'j', 3, "0"},
      {"c VER 12.5 Pa", 'c', 4, "0.0"},  {"h VER 25 Pa", 'h', 5, "0"},
      {"g flow negative", 'g', 1, "-2"}, {"d VER negative", 'd', 5, "-0.5"},
  };
  const std::vector<std::string> values = {"1.5", "1.4", "1.3", "15", "14", "13"};
  for (const Case& c : kCases) {
    Fixture f;
    f.t.terminal.Keys(std::string(1, c.key));
    for (int i = 0; i < 6; ++i) {
      if (i == c.position) f.t.terminal.Line(c.refused);
      f.t.terminal.Line(values[static_cast<std::size_t>(i)]);
    }
    f.t.terminal.Keys("n");
    EditFanData(f.ui);
    const int k = c.key - 'a' + 1;
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(f.t.d.FanFlow[p][k], std::stod(values[static_cast<std::size_t>(p - 1)]))
          << "case " << c.name;
      EXPECT_EQ(f.t.d.FanVer[p][k], std::stod(values[static_cast<std::size_t>(p + 2)]))
          << "case " << c.name;
    }
    // Only a malformed entry beeps; a number out of range is erased silently.
    EXPECT_EQ(f.t.console.TotalBells(), 0) << "case " << c.name;
    EXPECT_EQ(f.t.terminal.keys_left(), 0u) << "case " << c.name;
  }
}

TEST(EditFanData, RefusedValueIsErasedAndTypedAgainInPlace) {
  Fixture f;
  f.t.terminal.Keys("a");
  f.Lines({"1", "1", "0"});
  EXPECT_THROW(EditFanData(f.ui), ScriptExhausted);
  EXPECT_TEXT(f.t.console, 51, 21, std::string(29, ' '));
  EXPECT_EQ(f.t.console.ScreenCursorX(), 51);
  EXPECT_EQ(f.t.console.ScreenCursorY(), 21);
}

}  // namespace
}  // namespace barnvent
