#include "screens/weather_location.hpp"

#include <string>

#include "calc/season_warnings.hpp"
#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

constexpr const char* kMenuEntries[kOwnLocation] = {
    "a. Tucson AZ    ", "b. Denver CO    ", "c. Orlando FL   ", "d. South Bend IN",
    "e. Fort Knox KY ", "f. Laurel MD    ", "g. Duluth MN    ", "h. Billings MT  ",
    "i. Syracuse NY  ", "j. Eugene OR    ", "k. Your Own Data",
};

// What each colour of the weather screens is for.
constexpr int kBackground = kBlack;
constexpr BoxColours kTitleColours{.frame = kLightGrey, .band = kLightGrey, .body = kBlack};
constexpr BoxColours kMenuColours{.frame = kWhite, .band = kLightGrey, .body = kBlack};
constexpr int kQuestionFrameColour = kLightGrey;
constexpr int kMarkColour = kLightRed;  // the chosen city, and the bin table
constexpr int kPromptColour = kWhite;   // the questions on row 23

constexpr Rect kTitleBox{.x1 = 11, .y1 = 1, .x2 = 70, .y2 = 4};
constexpr Rect kMenuBox{.x1 = 5, .y1 = 5, .x2 = 26, .y2 = 21};
// The bin table beside the menu: its heading at (kTableColumn, kTableTop),
// bin b on row kTableTop + b, the own hours typed in at kHoursColumn.
constexpr Rect kTableArea{.x1 = 36, .y1 = 5, .x2 = 80, .y2 = 21};
constexpr int kTableColumn = kTableArea.x1;
constexpr int kTableTop = kTableArea.y1;
constexpr int kHoursColumn = 65;
// The running total of the own hours, on the free row under the table.
constexpr int kTotalRow = kTableTop + kBins + 1;
// The question frame across rows 22 to 24, and where each question stands.
constexpr Rect kQuestionFrame{.x1 = 1, .y1 = 22, .x2 = 80, .y2 = 24};
constexpr int kQuestionColumn = 3;
constexpr int kQuestionRow = 23;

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

void WriteQuestion(Console& con, const std::string& text) {
  WriteAt(con, kQuestionColumn, kQuestionRow, text);
}

void WriteHeading(Console& con) { WriteAt(con, kTableColumn, kTableTop, kHeading); }

void WriteBinRow(Console& con, int b, const std::string& text) {
  WriteAt(con, kTableColumn, kTableTop + b, text);
}

// Marks menu entry c in the mark colour, which the table that follows keeps.
void MarkEntry(Console& con, int c) {
  con.SetTextColour(kMarkColour);
  WriteAt(con, kMenuColumn, MenuRow(c), kMenuEntries[c - 1]);
}

bool Confirmed(const ConsoleShared& shared) {
  return UpCase(static_cast<unsigned char>(shared.LastKey)) == 'Y';
}

// The running total of the hours typed, on the free row under the bin table,
// with the total starting in the column where the hours are typed: a year
// has 8760 hours, and a wrong total shows while the user types.
void ShowHoursTotal(Console& con, double total) {
  WriteAt(con, kTableColumn, kTotalRow, "  Total of the hours so far: " + HoursText(total));
  con.ClearToLineEnd();
}

}  // namespace

void ShowWeatherTitle(Ui& ui) {
  ClearWholeScreen(ui.con, kBackground);
  OpenTitledBox(ui.con, ui.shared, kTitleBox, kTitleColours,
                "   Now choose a location and its weather for your design  ");
}

void ChooseLocation(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  for (;;) {
    SetWindow(con, kTableArea);
    con.SetBackColour(kBackground);
    con.ClearWindow();

    OpenTitledBox(con, ui.shared, kMenuBox, kMenuColours, "Cities are");
    for (int c = 1; c <= kOwnLocation; ++c) WriteCentred(con, ui.shared, kMenuEntries[c - 1], c);

    SetWindow(con, kWholeScreen);
    con.SetTextColour(kQuestionFrameColour);
    DrawDoubleFrame(con, kQuestionFrame);
    con.SetTextColour(kPromptColour);
    WriteQuestion(con,
                  "Enter <a> to <j> to see a city`s temperature data; <k> to enter your own: ");
    con.SetTextColour(kMarkColour);
    const char key = AskKeyChoice(con, ui.shared, {"ABCDEFGHIJK", AnswerPrep::kBlanks, 2, true});

    SetWindow(con, kWholeScreen);
    if (key == 'K') {
      EnterOwnData(ui);
    } else {
      ShowCityData(ui, key - 'A' + 1);
    }
    if (Confirmed(ui.shared)) break;
  }
  for (int b = 1; b <= kBins; ++b) d.BinUpperBound[b] = d.BinRange[b].High;
}

void ShowCityData(Ui& ui, int c) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  MarkEntry(con, c);
  d.CityIndex = static_cast<std::int16_t>(c);
  WriteHeading(con);
  for (int b = 1; b <= kBins; ++b) {
    WriteBinRow(con, b, RangeText(d, b) + FormatReal(d.BinHours[b][c], 16, 0));
  }
  WriteQuestion(con, kConfirmQuestion);
  AskYesNo(con, ui.shared);
}

void EnterOwnData(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  MarkEntry(con, kOwnLocation);
  d.CityIndex = kOwnLocation;
  WriteHeading(con);
  for (int b = 1; b <= kBins; ++b) {
    WriteBinRow(con, b, RangeText(d, b) + FormatReal(d.BinHours[b][kOwnLocation], 15, 0));
  }
  WriteQuestion(con, "   Enter <y> to use these data for your design, <n> to enter new data ");
  if (!AskYesNo(con, ui.shared)) {
    // Set before any number is typed, so that hours half entered are still
    // offered for saving.
    d.TempDataChanged = true;
    WriteQuestion(con,
                  " Enter the hours in each range at the location of the cursor, then <return>");
    WriteHeading(con);
    for (int b = 1; b <= kBins; ++b) WriteBinRow(con, b, RangeText(d, b) + std::string(20, ' '));
    double total = 0.0;
    ShowHoursTotal(con, total);
    for (int b = 1; b <= kBins; ++b) {
      // A refused negative entry is not wiped: the hours are typed again over
      // it, from the same column.
      do {
        con.MoveCursor(kHoursColumn, kTableTop + b);
        ReadCheckedReal(con, ui.kb, d.BinHours[b][kOwnLocation]);
      } while (d.BinHours[b][kOwnLocation] < 0.0);
      total = total + d.BinHours[b][kOwnLocation];
      ShowHoursTotal(con, total);
    }
  }
  con.SetTextColour(kPromptColour);
  WriteQuestion(con, kConfirmQuestion);
  AskYesNo(con, ui.shared);
}

}  // namespace barnvent
