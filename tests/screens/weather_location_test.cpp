/*
 * Runs the weather location screens on scripted keys and typed lines, then checks the console's
 * text, colours and cursor and the design data left behind. Input is queued before the screens
 * start, because they read it as they run. A script that ends early stops them with
 * ScriptExhausted at the next wait for input, so the console can be checked mid-screen; a complete
 * script lets ChooseLocation return. Tests that make several runs give each further run its own
 * TestUi.
 */
#include "screens/weather_location.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sample_design.hpp"
#include "support/screen_assert.hpp"
#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

using testing::MatchesGolden;
using testing::SampleBinHigh;
using testing::SampleBinHours;
using testing::ScriptExhausted;
using testing::TestUi;

class WeatherTest : public ::testing::Test {
 protected:
  WeatherTest() {
    testing::FillSampleBins(t.d);
    // No test here picks city 5, so finding 5 afterwards means that the screens wrote no choice.
    t.d.CityIndex = 5;
  }
  // The weather screens as the first pass and the change menu run them.
  void Run() {
    Ui& u = t.ui;
    ShowWeatherTitle(u);
    ChooseLocation(u);
  }
  // Also fails if ChooseLocation returns, since the expected exception is then missing.
  void RunUntilWaiting() { EXPECT_THROW(Run(), ScriptExhausted); }
  TestUi t;
};

constexpr const char* kEntries[] = {
    "a. Tucson AZ    ", "b. Denver CO    ", "c. Orlando FL   ", "d. South Bend IN",
    "e. Fort Knox KY ", "f. Laurel MD    ", "g. Duluth MN    ", "h. Billings MT  ",
    "i. Syracuse NY  ", "j. Eugene OR    ", "k. Your Own Data",
};

TEST_F(WeatherTest, CityMenuListsTheElevenLocations) {
  RunUntilWaiting();
  const Screen& s = t.console;
  EXPECT_TRUE(MatchesGolden(s, "weather_city_menu.txt"));
  // Location c stands on row 8 + c: a on row 9, k on row 19.
  for (int c = 1; c <= 11; ++c) EXPECT_TEXT(s, 8, 8 + c, kEntries[c - 1], 7, 0) << "entry " << c;
  EXPECT_TEXT(s, 3, 23,
              "Enter <a> to <j> to see a city`s temperature data; <k> to enter your own: ", 15, 0);
  EXPECT_TEXT(s, 12, 2, "   Now choose a location and its weather for your design  ", 0, 7);
  EXPECT_EQ(s.CellAt(1, 22).fg, 7);
  EXPECT_EQ(s.ScreenCursorX(), 77);
  EXPECT_EQ(s.ScreenCursorY(), 23);
}

TEST_F(WeatherTest, KeysOutsideTheMenuRingTheBell) {
  // Capitals count as menu keys, as the C in AnotherCityReplacesTheFirst shows, so L is refused
  // for lying past k and not for its case.
  t.terminal.Keys("z1L");
  RunUntilWaiting();
  EXPECT_EQ(t.console.TotalBells(), 3);
  EXPECT_EQ(t.d.CityIndex, 5);
}

TEST_F(WeatherTest, CityTableShowsTheChosenCitysHours) {
  t.terminal.Keys("b");
  RunUntilWaiting();
  const Screen& s = t.console;
  EXPECT_TRUE(MatchesGolden(s, "weather_city_table.txt"));
  EXPECT_TEXT(s, 8, 10, "b. Denver CO    ", 12, 0);
  EXPECT_TEXT(s, 36, 5, "Temperature Range, C      Hrs. in Range", 12, 0);
  EXPECT_TEXT(s, 36, 6, "   -35.0 to  -30.0             210", 12, 0);
  EXPECT_TEXT(s, 3, 23,
              "   Enter <y> to choose this city for your design, <n> for another city: ", 12, 0);
  EXPECT_EQ(s.ScreenCursorX(), 75);
  // The index already holds b's number while the y or n question is still open, so it alone does
  // not mean a confirmed choice.
  EXPECT_EQ(t.d.CityIndex, 2);
}

TEST_F(WeatherTest, AnotherCityReplacesTheFirst) {
  t.terminal.Keys("bnC");
  RunUntilWaiting();
  const Screen& s = t.console;
  EXPECT_TEXT(s, 8, 10, "b. Denver CO    ", 7, 0);
  EXPECT_TEXT(s, 8, 11, "c. Orlando FL   ", 12, 0);
  for (int b = 1; b <= kBins; ++b) {
    const std::string hours = std::to_string(static_cast<int>(SampleBinHours(b, 3)));
    // Hours are right-aligned to end in column 69: the three digits of 210 start at 70 - 3 = 67.
    EXPECT_TEXT(s, 70 - static_cast<int>(hours.size()), 5 + b, hours) << "bin " << b;
  }
  EXPECT_EQ(t.d.CityIndex, 3);
}

TEST_F(WeatherTest, OwnDataEntryTypesTheHoursBinByBin) {
  // The k shows the stored own data and n turns it down, which starts the typing. Two accepted
  // lines leave the cursor on bin 3, row 5 + 3 = 8.
  t.terminal.Keys("kn").Line("100").Line("200");
  RunUntilWaiting();
  const Screen& s = t.console;
  EXPECT_TRUE(MatchesGolden(s, "weather_own_data_entry.txt"));
  EXPECT_TEXT(s, 8, 19, "k. Your Own Data", 12, 0);
  EXPECT_TEXT(s, 65, 6, "100", 12, 0);
  EXPECT_EQ(s.ScreenCursorX(), 65);
  EXPECT_EQ(s.ScreenCursorY(), 8);
  EXPECT_TRUE(t.d.TempDataChanged);
  EXPECT_EQ(t.d.CityIndex, 11);
}

// Row 21, under the bin table, adds up the hours accepted so far, starting in
// the column where the hours are typed.
TEST_F(WeatherTest, OwnDataEntryShowsTheRunningTotal) {
  // A refused -5 neither adds to the total nor uses up a bin, so 100, -5, 200 gives 300. With all
  // 15 bins typed, the total still shows at the question that follows.
  struct Case {
    const char* name;
    std::vector<const char*> lines;
    const char* total;
  } const kCases[] = {
      {"nothing typed yet", {}, "0"},
      {"two bins", {"100", "200"}, "300"},
      {"a refused entry does not count", {"100", "-5", "200"}, "300"},
      {"decimals are kept", {"100", "0.25"}, "100.25"},
      {"every bin", std::vector<const char*>(kBins, "1000"), "15000"},
  };
  for (const Case& c : kCases) {
    TestUi u;
    testing::FillSampleBins(u.d);
    u.terminal.Keys("kn");
    for (const char* line : c.lines) u.terminal.Line(line);
    Ui& ui = u.ui;
    ShowWeatherTitle(ui);
    EXPECT_THROW(ChooseLocation(ui), ScriptExhausted) << "case " << c.name;
    const std::string row = std::string("  Total of the hours so far: ") + c.total;
    EXPECT_TEXT(u.console, 36, 21, row, 12, 0) << "case " << c.name;
    // Text and blanks together must fill the 45 cells from column 36 to 80, so no stray digit can
    // follow the total: with total 0 the text takes 30 cells and 15 stay blank.
    EXPECT_TRUE(testing::BlankAt(u.console, 36 + static_cast<int>(row.size()), 21,
                                 45 - static_cast<int>(row.size())))
        << "case " << c.name;
  }
}

// Starting over from the menu clears the total with the table.
TEST_F(WeatherTest, RunningTotalGoesWithTheTable) {
  t.terminal.Keys("kn");
  for (int b = 1; b <= kBins; ++b) t.terminal.Line("10");
  // After the last bin, n leads back to the menu, unlike the n after k, which starts the typing.
  t.terminal.Keys("n");
  RunUntilWaiting();
  EXPECT_TRUE(testing::BlankAt(t.console, 36, 21, 45));
}

TEST_F(WeatherTest, OwnDataTableIsOneColumnNarrower) {
  t.terminal.Keys("k");
  RunUntilWaiting();
  EXPECT_TEXT(t.console, 36, 20, "    35.0 to   40.0            750", 12, 0);
  EXPECT_TEXT(t.console, 3, 23,
              "   Enter <y> to use these data for your design, <n> to enter new data ");
  EXPECT_EQ(t.console.ScreenCursorX(), 73);
}

TEST_F(WeatherTest, FlagIsSetBeforeTheFirstNumber) {
  t.terminal.Keys("kn");
  RunUntilWaiting();
  EXPECT_TRUE(t.d.TempDataChanged);
  EXPECT_EQ(t.console.ScreenCursorX(), 65);
  EXPECT_EQ(t.console.ScreenCursorY(), 6);
}

TEST_F(WeatherTest, ConfirmedLocationSetsCityAndBounds) {
  // Stored own data takes two y answers (kyy), freshly typed hours only one. When city b is chosen
  // after typing, the flag stays set and the typed hours stay in the own column.
  struct Case {
    const char* name;
    const char* keys;
    int hours_typed;  // own hours typed after the keys, bin b gets 7b
    const char* after;
    int city;
    bool flag;
    bool own_hours_typed;
  } const kCases[] = {
      {"city a at once", "ay", 0, "", 1, false, false},
      {"city, n, another city", "bnjY", 0, "", 10, false, false},
      {"own data kept", "kyy", 0, "", 11, false, false},
      {"own data re-entered, then city b", "kn", 15, "nby", 2, true, true},
      {"own data re-entered and chosen", "KN", 15, "y", 11, true, true},
  };
  for (const Case& c : kCases) {
    TestUi fresh;
    testing::FillSampleBins(fresh.d);
    fresh.terminal.Keys(c.keys);
    for (int b = 1; b <= c.hours_typed; ++b) fresh.terminal.Line(std::to_string(7 * b));
    fresh.terminal.Keys(c.after);
    Ui& u = fresh.ui;
    ShowWeatherTitle(u);
    // Must return without throwing: each script ends with the confirming y, and the keys_left
    // check shows that no answer was left over.
    ChooseLocation(u);
    EXPECT_EQ(fresh.d.CityIndex, c.city) << "case " << c.name;
    EXPECT_EQ(fresh.d.TempDataChanged, c.flag) << "case " << c.name;
    EXPECT_EQ(fresh.terminal.keys_left(), 0u) << "case " << c.name;
    for (int b = 1; b <= kBins; ++b) {
      EXPECT_EQ(fresh.d.BinUpperBound[b], SampleBinHigh(b)) << "case " << c.name << " bin " << b;
      EXPECT_EQ(fresh.d.BinHours[b][kOwnLocation],
                c.own_hours_typed ? 7.0 * b : SampleBinHours(b, 11))
          << "case " << c.name << " bin " << b;
      EXPECT_EQ(fresh.d.BinHours[b][2], SampleBinHours(b, 2)) << "case " << c.name;
    }
  }
}

TEST_F(WeatherTest, NegativeHoursAreTypedAgainOverTheRefusedEntry) {
  // The refused entry is not erased: the cursor goes back to its first
  // column and the new hours are typed over it, so the rest of a longer
  // refused text stays visible behind a shorter one.
  t.terminal.Keys("kn").Line("-5");
  RunUntilWaiting();
  EXPECT_TEXT(t.console, 65, 6, "-5 ", 12, 0);
  EXPECT_EQ(t.console.ScreenCursorX(), 65);
  EXPECT_EQ(t.console.ScreenCursorY(), 6);
  EXPECT_EQ(t.console.TotalBells(), 0);

  TestUi again;
  testing::FillSampleBins(again.d);
  again.terminal.Keys("kn").Line("-250").Line("7");
  Ui& u = again.ui;
  ShowWeatherTitle(u);
  EXPECT_THROW(ChooseLocation(u), ScriptExhausted);
  EXPECT_TEXT(again.console, 65, 6, "7250 ", 12, 0);
  // The value comes from the typed line and not from the screen, where 7 over -250 reads 7250.
  EXPECT_EQ(again.d.BinHours[1][kOwnLocation], 7.0);
  EXPECT_EQ(again.console.ScreenCursorX(), 65);
  EXPECT_EQ(again.console.ScreenCursorY(), 7);
}

TEST_F(WeatherTest, NegativeHoursAreRefusedAndZeroIsAccepted) {
  // The refused -5 leaves bin 1 open, so 0 lands there and 14 lines of 12.5 fill bins 2 to 15,
  // which brings up the question that y answers.
  t.terminal.Keys("kn").Line("-5").Line("0");
  for (int b = 2; b <= kBins; ++b) t.terminal.Line("12.5");
  t.terminal.Keys("y");
  Run();
  EXPECT_EQ(t.d.BinHours[1][kOwnLocation], 0.0);
  EXPECT_EQ(t.d.BinHours[2][kOwnLocation], 12.5);
  EXPECT_EQ(t.d.CityIndex, 11);
}

}  // namespace
}  // namespace barnvent
