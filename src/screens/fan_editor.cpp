#include "screens/fan_editor.hpp"

#include <string>
#include <string_view>

#include "console/drawing.hpp"
#include "console/prompts.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

constexpr int kBlack = 0;
constexpr int kLightGrey = 7;
constexpr int kLightBlue = 9;
constexpr int kWhite = 15;

constexpr std::string_view kLineBreak = "\r\n";
constexpr int kAnswerRow = 15;
constexpr int kValueColumn = 50;

char ModelLetter(int k) { return static_cast<char>('a' + k - 1); }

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

}  // namespace

void OpenFanDataWindow(Ui& ui) {
  ui.con.SetWindow(1, 1, 80, 25);
  ui.con.SetBackColour(kBlack);
  ui.con.ClearWindow();
  OpenTitledBox(ui.con, ui.d, 1, 1, 80, 24, kLightBlue, kLightGrey, kBlack,
                "Data are listed as [air flow/fan, m3/s] @ [VER, m3/skW] ");
}

void EditFanData(Ui& ui) {
  Console& con = ui.con;
  for (;;) {
    WriteCentred(con, ui.d, "There are ten possible fans in the selection; their data are:", 1);
    con.SetTextColour(kWhite);
    WriteCentred(con, ui.d, "Fan Model            0 Pa            12.5 Pa            25 Pa  ", 3);
    con.SetTextColour(kLightGrey);
    con.MoveCursor(1, 4);
    for (int k = 1; k <= kModels; ++k) {
      // Written over the last pass in place: a row that was wider before (a
      // value that had pushed it right) keeps its old tail.
      con.WriteText(ListingRow(ui.d, k));
      con.WriteText(kLineBreak);
    }
    WriteCentred(con, ui.d, "Enter fan designation <a..j> to change data, or <n> for none ",
                 kAnswerRow);
    const int answer_x = con.CursorColumn();
    for (int row = kAnswerRow + 1; row <= kAnswerRow + 2; ++row) {
      con.MoveCursor(5, row);
      con.ClearToLineEnd();
    }
    con.MoveCursor(answer_x, kAnswerRow);
    const char key = AskKeyChoice(con, ui.d, {"ABCDEFGHIJN"});
    if (key == 'N') return;
    // Picking a model is what marks the catalogue as changed, whatever is
    // typed for it afterwards.
    ui.d.FanDataChanged = true;
    const int k = key - 'A' + 1;
    EnterFanAirFlows(ui, k);
    EnterFanVers(ui, k);
  }
}

void EnterFanAirFlows(Ui& ui, int k) {
  Console& con = ui.con;
  con.MoveCursor(1, kAnswerRow);
  con.WriteText("                 Enter m3/s for fan <");
  con.WriteText(std::string(1, ModelLetter(k)));
  con.WriteText("> at 0 Pa:");
  con.WriteText(std::string(25, ' '));
  con.WriteText(kLineBreak);
  con.WriteText("                                        12.5 Pa:");
  con.WriteText(kLineBreak);
  con.WriteText("                                          25 Pa:");
  EnterThreeValues(ui, ui.d.FanFlow, k);
}

void EnterFanVers(Ui& ui, int k) {
  Console& con = ui.con;
  con.MoveCursor(1, kAnswerRow);
  con.WriteText("                  Enter VER for fan <");
  con.WriteText(std::string(1, ModelLetter(k)));
  con.WriteText("> at 0 Pa:");
  con.WriteText(std::string(25, ' '));
  con.WriteText(kLineBreak);
  con.WriteText("                                        12.5 Pa:        ");
  con.WriteText(kLineBreak);
  con.WriteText("                                          25 Pa:        ");
  EnterThreeValues(ui, ui.d.FanVer, k);
}

}  // namespace barnvent
