#include "screens/building_params.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/prompts.hpp"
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

constexpr char kNoticeTitle[] = "   You will have a chance to change your data    ";

struct Fixture {
  TestUi t;
  Ui& ui = t.ui;
};

void TypeLines(TestUi& t, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) t.terminal.Line(line);
}

// The colours of every cell once the notice, the four windows and the
// coefficient window have been drawn in that order on a light grey on black
// screen and answered 250, 1200, 35.5, 0.08, 1500, -20.5, 0.75. A box clears
// in the text colour that the one before it left (the notice's 5, then each
// window's band colour), so its blanks carry that colour.
const std::vector<Area> kEntryColours = {
    // Notice: frame and edges 5 on black, the band's top edge 5 on 5, the
    // title black on 5.
    {15, 22, 65, 24, 5, 0},
    {16, 22, 64, 22, 5, 5},
    {16, 23, 64, 23, 0, 5},
    // Elevation window, frame 11, band 3, body 1.
    {2, 1, 19, 7, 11, 1},
    {3, 1, 18, 1, 11, 3},
    {3, 3, 18, 3, 11, 3},
    {3, 2, 18, 2, 5, 3},
    {4, 2, 18, 2, 1, 3},  // "elevation in m!"
    {3, 4, 18, 6, 5, 1},
    {7, 5, 15, 5, 3, 1},  // "elevation"
    {7, 6, 18, 6, 3, 1},  // "is:" and the cleared entry field holding 250
    // UA window, frame 10, band 0, body 2.
    {22, 1, 39, 7, 10, 2},
    {23, 1, 38, 1, 10, 0},
    {23, 3, 38, 3, 10, 0},
    {23, 2, 38, 2, 3, 0},
    {27, 2, 35, 2, 2, 0},
    {23, 4, 38, 6, 3, 2},
    {27, 5, 34, 5, 0, 2},
    {27, 6, 38, 6, 0, 2},
    // FP window, frame 14, band 7, body 4.
    {42, 1, 59, 7, 14, 4},
    {43, 1, 58, 1, 14, 7},
    {43, 3, 58, 3, 14, 7},
    {43, 2, 58, 2, 0, 7},
    {47, 2, 55, 2, 4, 7},
    {43, 4, 58, 6, 0, 4},
    {47, 5, 54, 5, 7, 4},
    {47, 6, 58, 6, 7, 4},
    // Cost window, frame 9, band 3, body 1.
    {62, 1, 79, 7, 9, 1},
    {63, 1, 78, 1, 9, 3},
    {63, 3, 78, 3, 9, 3},
    {63, 2, 78, 2, 7, 3},
    {65, 2, 77, 2, 1, 3},
    {63, 4, 78, 6, 7, 1},
    {66, 5, 76, 5, 3, 1},
    {66, 6, 78, 6, 3, 1},
    // Coefficient window, frame 12, band 6, body 0; prompts and entries 6.
    {2, 10, 79, 19, 12, 0},
    {3, 10, 78, 10, 12, 6},
    {3, 12, 78, 12, 12, 6},
    {3, 11, 78, 11, 3, 6},
    {10, 11, 72, 11, 0, 6},
    {3, 13, 78, 18, 3, 0},
    {27, 14, 56, 14, 6, 0},  // "Enter <a> coefficient, W: 1500"
    {27, 16, 59, 16, 6, 0},  // "Enter <b> coefficient, W/C: -20.5"
    {27, 18, 60, 18, 6, 0},  // "Enter <c> coefficient, W/C^2: 0.75"
};

void EnterTheSevenValues(Fixture& f) {
  TypeLines(f.t, {"250", "1200", "35.5", "0.08", "1500", "-20.5", "0.75"});
  ShowChangeNotice(f.ui);
  AskElevation(f.ui);
  AskUA(f.ui);
  AskFP(f.ui);
  AskElectricityCost(f.ui);
  AskHeatCoefficients(f.ui);
}

TEST(ShowChangeNotice, ShowsTheMagentaBannerOnRows22To24) {
  Fixture f;
  f.t.console.SetBackColour(4);
  f.t.console.ClearWindow();  // rows 22 to 25 must come out black
  ShowChangeNotice(f.ui);
  EXPECT_TRUE(MatchesGolden(f.t.console, "change_notice.txt"));
  EXPECT_TEXT(f.t.console, 16, 23, kNoticeTitle, 0, 5);
  EXPECT_TEXT(f.t.console, 15, 22, "█", 5, -1);
  EXPECT_TEXT(f.t.console, 16, 22, "▀", 5, 5);
  EXPECT_TEXT(f.t.console, 16, 24, "▄", 5, 0);
  EXPECT_TEXT(f.t.console, 65, 24, "█", 5, -1);
  EXPECT_TEXT(f.t.console, 1, 25, std::string(80, ' '), -1, 0);
  EXPECT_TEXT(f.t.console, 1, 23, std::string(14, ' '), -1, 0);
  EXPECT_TEXT(f.t.console, 1, 21, " ", -1, 4);  // above the notice: untouched
}

// The start-up order: notice, the four windows, the coefficients.
TEST(BuildingEntry, WindowsShowLabelsAndTypedValuesOverTheNotice) {
  Fixture f;
  EnterTheSevenValues(f);
  const Screen& s = f.t.console;
  EXPECT_TRUE(MatchesGolden(s, "building_entry.txt"));

  // Labels and entries in the band colour on the body colour.
  struct Cell {
    const char* name;
    int col, row;
    const char* text;
    int fg, bg;
  } const kCells[] = {
      {"elevation title", 4, 2, "elevation in m!", 1, 3},
      {"elevation label", 7, 5, "elevation", 3, 1},
      {"elevation entry", 7, 6, "is: 250", 3, 1},
      {"elevation frame", 2, 4, "█", 11, -1},
      {"UA title", 27, 2, "UA in W/K", 2, 0},
      {"UA label", 27, 5, "UA value", 0, 2},
      {"UA entry", 27, 6, "is: 1200", 0, 2},
      {"UA frame", 39, 4, "█", 10, -1},
      {"FP title", 47, 2, "FP in W/K", 4, 7},
      {"FP label", 47, 5, "FP value", 7, 4},
      {"FP entry", 47, 6, "is: 35.5", 7, 4},
      {"FP frame", 42, 1, "█", 14, -1},
      {"cost title", 65, 2, "cost in $/kWh", 1, 3},
      {"cost label", 66, 5, "Electricity", 3, 1},
      {"cost entry", 66, 6, "cost = 0.08", 3, 1},
      {"cost frame", 79, 7, "█", 9, -1},
      {"coefficient title", 10, 11,
       "Sensible heat production, second order polynomial, a + bt + ct2", 0, 6},
      {"coefficient a", 27, 14, "Enter <a> coefficient, W: 1500", 6, 0},
      {"coefficient b", 27, 16, "Enter <b> coefficient, W/C: -20.5", 6, 0},
      {"coefficient c", 27, 18, "Enter <c> coefficient, W/C^2: 0.75", 6, 0},
      {"coefficient frame", 2, 15, "█", 12, -1},
      {"notice", 16, 23, kNoticeTitle, 0, 5},
  };
  for (const Cell& c : kCells) {
    EXPECT_TRUE(testing::TextAt(s, c.col, c.row, c.text, c.fg, c.bg)) << "case " << c.name;
  }
  EXPECT_EQ(f.t.d.Elevation, 250.0);
}

TEST(BuildingEntry, EveryCellOfTheWindowsAndTheNotice) {
  Fixture f;
  EnterTheSevenValues(f);
  EXPECT_TRUE(ColoursAre(f.t.console, 7, 0, kEntryColours));
  // Waiting nowhere: the cursor is where the last Enter left it, the first
  // column of the row below the c coefficient.
  EXPECT_EQ(f.t.console.ScreenCursorX(), 3);
  EXPECT_EQ(f.t.console.ScreenCursorY(), 19);
}

TEST(BuildingEntry, ValuesAreAcceptedOrRejectedByTheirOwnRule) {
  using Ask = void (*)(Ui&);
  struct Case {
    const char* name;
    Ask ask;
    double DesignData::*field;
    std::vector<std::string> lines;
    double value;
    int bells;
    int input_col;  // screen columns of the entry field, on screen row 6
    int field_end;
  } const kCases[] = {
      {"elevation -500", AskElevation, &DesignData::Elevation, {"-500"}, -500.0, 0, 11, 18},
      {"elevation -500.1",
       AskElevation,
       &DesignData::Elevation,
       {"-500.1", "-500"},
       -500.0,
       1,
       11,
       18},
      {"elevation 15000", AskElevation, &DesignData::Elevation, {"15000"}, 15000.0, 0, 11, 18},
      // The site pressure is 0 or less above about 15,267 m.
      {"elevation 15500", AskElevation, &DesignData::Elevation, {"15500", "12"}, 12.0, 1, 11, 18},
      {"elevation 1e9", AskElevation, &DesignData::Elevation, {"1e9", "12"}, 12.0, 1, 11, 18},
      {"elevation malformed", AskElevation, &DesignData::Elevation, {"1,5", "7"}, 7.0, 1, 11, 18},
      {"UA 0", AskUA, &DesignData::UA, {"0", "800"}, 800.0, 1, 31, 38},
      {"UA negative", AskUA, &DesignData::UA, {"-1", "0", "0.1"}, 0.1, 2, 31, 38},
      {"FP 0", AskFP, &DesignData::FP, {"0"}, 0.0, 0, 51, 58},
      {"FP negative", AskFP, &DesignData::FP, {"-0.1", "3"}, 3.0, 1, 51, 58},
      {"cost 0", AskElectricityCost, &DesignData::ElectricityCost, {"0", "0.12"}, 0.12, 1, 73, 78},
      {"cost positive",
       AskElectricityCost,
       &DesignData::ElectricityCost,
       {"0.01"},
       0.01,
       0,
       73,
       78},
  };
  for (const Case& c : kCases) {
    Fixture f;
    TypeLines(f.t, c.lines);
    c.ask(f.ui);
    EXPECT_EQ(f.t.d.*c.field, c.value) << "case " << c.name;
    EXPECT_EQ(f.t.console.TotalBells(), c.bells) << "case " << c.name;
    EXPECT_EQ(f.t.terminal.keys_left(), 0u) << "case " << c.name;
    // A rejected entry is erased: only the accepted one shows, then blanks.
    const std::string shown = c.lines.back();
    const std::string expected =
        shown +
        std::string(static_cast<std::size_t>(c.field_end - c.input_col + 1) - shown.size(), ' ');
    EXPECT_TEXT(f.t.console, c.input_col, 6, expected) << "case " << c.name;
  }
}

// Where each entry waits: one blank after the second label's visible text,
// and right behind each coefficient prompt.
TEST(BuildingEntry, EachEntryWaitsAtItsInputColumn) {
  using Ask = void (*)(Ui&);
  struct Case {
    const char* name;
    Ask ask;
    std::vector<std::string> lines;  // answers before the wait
    int col, row;                    // screen cell of the cursor at the wait
  } const kCases[] = {
      {"elevation", AskElevation, {}, 11, 6},
      {"elevation after a rejected value", AskElevation, {"-501"}, 11, 6},
      {"UA", AskUA, {}, 31, 6},
      {"FP", AskFP, {}, 51, 6},
      {"cost", AskElectricityCost, {}, 73, 6},
      {"coefficient a", AskHeatCoefficients, {}, 53, 14},
      {"coefficient b", AskHeatCoefficients, {"1"}, 55, 16},
      {"coefficient c", AskHeatCoefficients, {"1", "2"}, 57, 18},
      {"coefficient a after a malformed entry", AskHeatCoefficients, {"1.5.1"}, 53, 14},
  };
  for (const Case& c : kCases) {
    Fixture f;
    TypeLines(f.t, c.lines);
    EXPECT_THROW(c.ask(f.ui), ScriptExhausted) << "case " << c.name;
    EXPECT_EQ(f.t.terminal.shown().ScreenCursorX(), c.col) << "case " << c.name;
    EXPECT_EQ(f.t.terminal.shown().ScreenCursorY(), c.row) << "case " << c.name;
  }
}

TEST(AskHeatCoefficients, AnyNumbersAreAcceptedAsTyped) {
  Fixture f;
  f.t.terminal.Line("-1500 -2.5").Line("-0.01");
  AskHeatCoefficients(f.ui);
  EXPECT_EQ(f.t.d.HeatCoefA, -1500.0);
  EXPECT_EQ(f.t.d.HeatCoefB, -2.5);
  EXPECT_EQ(f.t.d.HeatCoefC, -0.01);
  EXPECT_EQ(f.t.console.TotalBells(), 0);
}

TEST(ChangeBuildingParams, ShowsTheLetterQuestionOnRows22To24) {
  Fixture f;
  EnterTheSevenValues(f);
  EXPECT_THROW(ChangeBuildingParams(f.ui), ScriptExhausted);
  const Screen& s = f.t.console;
  EXPECT_TRUE(MatchesGolden(s, "building_letter_menu.txt"));
  EXPECT_TEXT(s, 1, 22, "╔", 7, 0);
  EXPECT_TEXT(s, 80, 24, "╝", 7, 0);
  EXPECT_TEXT(s, 4, 23,
              "Change <e>levation, <U>A value, <F>P value, electricity <c>ost or <n>one? ", 15, 0);
  // The answer position is right behind the question (window 2..79).
  EXPECT_EQ(s.ScreenCursorX(), 78);
  EXPECT_EQ(s.ScreenCursorY(), 23);
  EXPECT_EQ(f.t.shared.SavedCursorX, 77);
  EXPECT_EQ(f.t.shared.SavedCursorY, 2);
  // Rows 22 to 25 are cleared in the coefficients' brown before the frame is
  // drawn in light grey and the question in white.
  std::vector<Area> colours = kEntryColours;
  colours.insert(colours.end(), {
                                    {1, 22, 80, 25, 6, 0},
                                    {1, 22, 80, 22, 7, 0},
                                    {1, 24, 80, 24, 7, 0},
                                    {1, 23, 1, 23, 7, 0},
                                    {80, 23, 80, 23, 7, 0},
                                    {4, 23, 79, 23, 15, 0},
                                });
  EXPECT_TRUE(ColoursAre(s, 7, 0, colours));
}

TEST(ChangeBuildingParams, CoefficientQuestionReplacesTheLetterQuestion) {
  Fixture f;
  f.t.terminal.Keys("n");
  EXPECT_THROW(ChangeBuildingParams(f.ui), ScriptExhausted);
  const Screen& s = f.t.console;
  EXPECT_TEXT(s, 3, 23,
              "Do you want to change the coefficients for sensible heat production <y/n>? ", 15, 0);
  EXPECT_TEXT(s, 78, 23, "  ");
  EXPECT_EQ(s.ScreenCursorX(), 78);
}

// Each script must be used up exactly: a missing key would throw, a key too
// many would stay in the script.
TEST(ChangeBuildingParams, LetterSequencesAskExactlyWhatTheyName) {
  struct Case {
    const char* name;
    std::vector<std::string> script;  // keys, or a typed line after ':'
    double elevation, ua, fp, cost, a, b, c;
  } const kCases[] = {
      {"n n", {"n", "n"}, 1, 2, 3, 4, 5, 6, 7},
      {"N N", {"N", "N"}, 1, 2, 3, 4, 5, 6, 7},
      {"e n y n n",
       {"e", ":250", "n", "y", ":10", ":-1", ":0.5", "n", "n"},
       250,
       2,
       3,
       4,
       10,
       -1,
       0.5},
      {"E N Y N N",
       {"E", ":250", "N", "Y", ":10", ":-1", ":0.5", "N", "N"},
       250,
       2,
       3,
       4,
       10,
       -1,
       0.5},
      {"u f c", {"u", ":900", "F", ":0", "c", ":0.2", "n", "n"}, 1, 900, 0, 0.2, 5, 6, 7},
      {"wrong keys ignored", {"xq7\r", "n", "z5e", "n"}, 1, 2, 3, 4, 5, 6, 7},
      {"y twice", {"n", "y", ":1", ":2", ":3", "n", "y", ":4 5 6", "n", "n"}, 1, 2, 3, 4, 4, 5, 6},
  };
  for (const Case& c : kCases) {
    Fixture f;
    DesignData& d = f.t.d;
    d.Elevation = 1;
    d.UA = 2;
    d.FP = 3;
    d.ElectricityCost = 4;
    d.HeatCoefA = 5;
    d.HeatCoefB = 6;
    d.HeatCoefC = 7;
    for (const std::string& step : c.script) {
      if (step.front() == ':') {
        f.t.terminal.Line(step.substr(1));
      } else {
        f.t.terminal.Keys(step);
      }
    }
    ASSERT_NO_THROW(ChangeBuildingParams(f.ui)) << "case " << c.name;
    EXPECT_EQ(f.t.terminal.keys_left(), 0u) << "case " << c.name;
    EXPECT_EQ(d.Elevation, c.elevation) << "case " << c.name;
    EXPECT_EQ(d.UA, c.ua) << "case " << c.name;
    EXPECT_EQ(d.FP, c.fp) << "case " << c.name;
    EXPECT_EQ(d.ElectricityCost, c.cost) << "case " << c.name;
    EXPECT_EQ(d.HeatCoefA, c.a) << "case " << c.name;
    EXPECT_EQ(d.HeatCoefB, c.b) << "case " << c.name;
    EXPECT_EQ(d.HeatCoefC, c.c) << "case " << c.name;
    EXPECT_EQ(f.t.console.TotalBells(), 0) << "case " << c.name;
    EXPECT_EQ(UpCase(f.t.shared.LastKey), 'N') << "case " << c.name;
  }
}

// F9 sends the scan code 67, the code of C: it must not choose the cost.
TEST(ChangeBuildingParams, FunctionKeyIsNoLetter) {
  Fixture f;
  f.t.terminal.Special(67).Keys("n").Special(67).Keys("n");
  ChangeBuildingParams(f.ui);
  EXPECT_EQ(f.t.terminal.keys_left(), 0u);
  EXPECT_EQ(f.t.console.TotalBells(), 0);
}

// A re-asked window shows only its new value; the notice is back under it.
TEST(ChangeBuildingParams, ReaskedWindowIsRedrawnOverTheNotice) {
  Fixture f;
  f.t.terminal.Line("250").Line("1200");
  AskElevation(f.ui);
  AskUA(f.ui);
  f.t.terminal.Keys("e").Line("7");
  EXPECT_THROW(ChangeBuildingParams(f.ui), ScriptExhausted);
  const Screen& s = f.t.console;
  // Waiting at the letter menu again, drawn after the elevation was asked.
  EXPECT_TEXT(s, 7, 6, "is: 7       ", 3, 1);
  EXPECT_TEXT(s, 27, 6, "is: 1200", 0, 2);
  EXPECT_TEXT(s, 4, 23, "Change <e>levation", 15, 0);
  EXPECT_EQ(f.t.d.Elevation, 7.0);
}

TEST(ChangeBuildingParams, NoticeShowsWhileAValueIsReasked) {
  Fixture f;
  f.t.terminal.Keys("u");
  EXPECT_THROW(ChangeBuildingParams(f.ui), ScriptExhausted);
  EXPECT_TEXT(f.t.console, 16, 23, kNoticeTitle, 0, 5);
  EXPECT_TEXT(f.t.console, 27, 5, "UA value", 0, 2);
}

}  // namespace
}  // namespace barnvent
