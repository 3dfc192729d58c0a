#include "screens/weather_location.hpp"

#include <string>

#include "calc/season_warnings.hpp"
#include "console/drawing.hpp"
#include "console/prompts.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

constexpr const char* kMenuEntries[kOwnLocation] = {
    "a. Tucson AZ    ", "b. Denver CO    ", "c. Orlando FL   ", "d. South Bend IN",
    "e. Fort Knox KY ", "f. Laurel MD    ", "g. Duluth MN    ", "h. Billings MT  ",
    "i. Syracuse NY  ", "j. Eugene OR    ", "k. Your Own Data",
};

constexpr int kMarkColour = 12;
constexpr int kPromptColour = 15;
constexpr const char* kHeading = "Temperature Range, C      Hrs. in Range";
constexpr const char* kConfirmQuestion =
    "   Enter <y> to choose this city for your design, <n> for another city: ";

// Screen column of the menu entries, and the screen row of entry c.
constexpr int kMenuColumn = 8;
int MenuRow(int c) { return 8 + c; }

// "  -30.0 to  -25.0": the range of bin b as it stands in front of its hours.
std::string RangeText(const DesignData& d, int b) {
  return FormatReal(d.BinRange[b].Low, 8, 1) + " to " + FormatReal(d.BinRange[b].High, 6, 1);
}

void WriteAt(Console& con, int x, int y, const std::string& text) {
  con.MoveCursor(x, y);
  con.WriteText(text);
}

bool Confirmed(const DesignData& d) { return UpCase(static_cast<unsigned char>(d.LastKey)) == 'Y'; }

// The running total of the hours typed, on the free row under the bin table,
// with the total starting in the column where the hours are typed: a year
// has 8760 hours, and a wrong total shows while the user types.
void ShowHoursTotal(Console& con, double total) {
  WriteAt(con, 36, 21, "  Total of the hours so far: " + HoursText(total));
  con.ClearToLineEnd();
}

}  // namespace

void ShowWeatherTitle(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
  OpenTitledBox(con, ui.d, 11, 1, 70, 4, 7, 7, 0,
                "   Now choose a location and its weather for your design  ");
}

void ChooseLocation(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  for (;;) {
    con.SetWindow(36, 5, 80, 21);
    con.SetBackColour(0);
    con.ClearWindow();

    OpenTitledBox(con, d, 5, 5, 26, 21, 15, 7, 0, "Cities are");
    for (int c = 1; c <= kOwnLocation; ++c) WriteCentred(con, d, kMenuEntries[c - 1], c);

    con.SetWindow(1, 1, 80, 25);
    con.SetTextColour(7);
    DrawDoubleFrame(con, 1, 22, 80, 24);
    con.SetTextColour(kPromptColour);
    WriteAt(con, 3, 23,
            "Enter <a> to <j> to see a city`s temperature data; <k> to enter your own: ");
    con.SetTextColour(kMarkColour);
    const char key = AskKeyChoice(con, d, {"ABCDEFGHIJK", AnswerPrep::kBlanks, 2, true});

    con.SetWindow(1, 1, 80, 25);
    if (key == 'K') {
      EnterOwnData(ui);
    } else {
      ShowCityData(ui, key - 'A' + 1);
    }
    if (Confirmed(d)) break;
  }
  for (int b = 1; b <= kBins; ++b) d.BinUpperBound[b] = d.BinRange[b].High;
}

void ShowCityData(Ui& ui, int c) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  con.SetTextColour(kMarkColour);
  WriteAt(con, kMenuColumn, MenuRow(c), kMenuEntries[c - 1]);
  d.CityIndex = static_cast<std::int16_t>(c);
  WriteAt(con, 36, 5, kHeading);
  for (int b = 1; b <= kBins; ++b) {
    WriteAt(con, 36, 5 + b, RangeText(d, b) + FormatReal(d.BinHours[b][c], 16, 0));
  }
  WriteAt(con, 3, 23, kConfirmQuestion);
  AskYesNo(con, d);
}

void EnterOwnData(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  con.SetTextColour(kMarkColour);
  WriteAt(con, kMenuColumn, MenuRow(kOwnLocation), kMenuEntries[kOwnLocation - 1]);
  d.CityIndex = kOwnLocation;
  WriteAt(con, 36, 5, kHeading);
  for (int b = 1; b <= kBins; ++b) {
    WriteAt(con, 36, 5 + b, RangeText(d, b) + FormatReal(d.BinHours[b][kOwnLocation], 15, 0));
  }
  WriteAt(con, 3, 23, "   Enter <y> to use these data for your design, <n> to enter new data ");
  if (!AskYesNo(con, d)) {
    // Set before any number is typed, so that hours half entered are still
    // offered for saving.
    d.TempDataChanged = true;
    WriteAt(con, 3, 23,
            " Enter the hours in each range at the location of the cursor, then <return>");
    WriteAt(con, 36, 5, kHeading);
    for (int b = 1; b <= kBins; ++b)
      WriteAt(con, 36, 5 + b, RangeText(d, b) + std::string(20, ' '));
    double total = 0.0;
    ShowHoursTotal(con, total);
    for (int b = 1; b <= kBins; ++b) {
      // A refused negative entry is not wiped: the hours are typed again over
      // it, from the same column.
      do {
        con.MoveCursor(65, 5 + b);
        ReadCheckedReal(con, ui.kb, d.BinHours[b][kOwnLocation]);
      } while (d.BinHours[b][kOwnLocation] < 0.0);
      total = total + d.BinHours[b][kOwnLocation];
      ShowHoursTotal(con, total);
    }
  }
  con.SetTextColour(kPromptColour);
  WriteAt(con, 3, 23, kConfirmQuestion);
  AskYesNo(con, d);
}

}  // namespace barnvent
