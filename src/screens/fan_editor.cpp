#include "screens/fan_editor.hpp"

#include <string>
#include <string_view>

#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

// What each colour of the fan data window is for.
constexpr int kBackground = kBlack;
constexpr BoxColours kBoxColours{.frame = kLightBlue, .band = kLightGrey, .body = kBlack};
constexpr int kHeadingColour = kWhite;   // the column headings
constexpr int kBodyColour = kLightGrey;  // everything else

constexpr Rect kFanDataBox{.x1 = 1, .y1 = 1, .x2 = 80, .y2 = 24};
constexpr std::string_view kLineBreak = "\r\n";
constexpr int kHeadingRow = 3;
constexpr int kFirstListingRow = 4;
constexpr int kAnswerRow = 15;
constexpr int kValueColumn = 50;

// One row of the listing: the letter, then flow @ VER at 0, 12.5 and 25 Pa.
std::string ListingRow(const DesignData& d, int k) {
  std::string row = PadLeft(std::string(1, ModelLetter(k)), 13);
  row += FormatReal(d.FanFlow[1][k], 16, 2);
  row += " @ ";
  row += FormatReal(d.FanVer[1][k], 5, 2);
  row += FormatReal(d.FanFlow[2][k], 9, 2);
  row += " @ ";
  row += FormatReal(d.FanVer[2][k], 5, 2);
  row += FormatReal(d.FanFlow[3][k], 11, 2);
  row += " @ ";
  row += FormatReal(d.FanVer[3][k], 5, 2);
  return row;
}

// Reads the three values of one model into values[1..3][k] on rows 15 to 17,
// each until it is greater than 0. A value of 0 or less is erased silently and
// typed again in place; only a malformed entry beeps (in ReadCheckedReal).
void EnterThreeValues(Ui& ui, Table2<double, 1, 3, 1, 10>& values, int k) {
  for (int p = 1; p <= kPressureLevels; ++p) {
    for (;;) {
      ui.con.MoveCursor(kValueColumn, kAnswerRow - 1 + p);
      ui.con.ClearToLineEnd();
      ReadCheckedReal(ui.con, ui.kb, values[p][k]);
      if (values[p][k] > 0.0) break;
    }
  }
}

// The three prompt rows of one model's entry, from the answer row on: what is
// asked for at 0 Pa, then the 12.5 and 25 Pa lines, as each entry writes them.
struct EntryPrompts {
  std::string_view first;  // up to the model letter
  std::string_view second;
  std::string_view third;
};

void WriteEntryPrompts(Ui& ui, const EntryPrompts& prompts, int k) {
  Console& con = ui.con;
  con.MoveCursor(1, kAnswerRow);
  con.WriteText(prompts.first);
  con.WriteText(std::string(1, ModelLetter(k)));
  con.WriteText("> at 0 Pa:");
  con.WriteText(std::string(25, ' '));
  con.WriteText(kLineBreak);
  con.WriteText(prompts.second);
  con.WriteText(kLineBreak);
  con.WriteText(prompts.third);
}

}  // namespace

void OpenFanDataWindow(Ui& ui) {
  ClearWholeScreen(ui.con, kBackground);
  OpenTitledBox(ui.con, ui.shared, kFanDataBox, kBoxColours,
                "Data are listed as [air flow/fan, m3/s] @ [VER, m3/skW] ");
}

void EditFanData(Ui& ui) {
  Console& con = ui.con;
  for (;;) {
    WriteCentred(con, ui.shared,
                 "There are ten possible fans in the selection; their data are:", 1);
    con.SetTextColour(kHeadingColour);
    WriteCentred(con, ui.shared, "Fan Model            0 Pa            12.5 Pa            25 Pa  ",
                 kHeadingRow);
    con.SetTextColour(kBodyColour);
    con.MoveCursor(1, kFirstListingRow);
    for (int k = 1; k <= kModels; ++k) {
      // Written over the last pass in place: a row that was wider before (a
      // value that had pushed it right) keeps its old tail.
      con.WriteText(ListingRow(ui.d, k));
      con.WriteText(kLineBreak);
    }
    WriteCentred(con, ui.shared, "Enter fan designation <a..j> to change data, or <n> for none ",
                 kAnswerRow);
    const int answer_x = con.CursorColumn();
    for (int row = kAnswerRow + 1; row <= kAnswerRow + 2; ++row) {
      con.MoveCursor(5, row);
      con.ClearToLineEnd();
    }
    con.MoveCursor(answer_x, kAnswerRow);
    const char key = AskKeyChoice(con, ui.shared, {"ABCDEFGHIJN"});
    if (key == 'N') return;
    // Picking a model is what marks the catalogue as changed, whatever is
    // typed for it afterwards.
    ui.d.FanDataChanged = true;
    const int k = ModelOfLetter(key);
    EnterFanAirFlows(ui, k);
    EnterFanVers(ui, k);
  }
}

void EnterFanAirFlows(Ui& ui, int k) {
  static constexpr EntryPrompts kPrompts{
      .first = "                 Enter m3/s for fan <",
      .second = "                                        12.5 Pa:",
      .third = "                                          25 Pa:",
  };
  WriteEntryPrompts(ui, kPrompts, k);
  EnterThreeValues(ui, ui.d.FanFlow, k);
}

void EnterFanVers(Ui& ui, int k) {
  static constexpr EntryPrompts kPrompts{
      .first = "                  Enter VER for fan <",
      .second = "                                        12.5 Pa:        ",
      .third = "                                          25 Pa:        ",
  };
  WriteEntryPrompts(ui, kPrompts, k);
  EnterThreeValues(ui, ui.d.FanVer, k);
}

}  // namespace barnvent
