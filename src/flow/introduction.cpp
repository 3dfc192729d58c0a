#include "flow/introduction.hpp"

#include <span>
#include <string_view>

#include "console/drawing.hpp"
#include "console/prompts.hpp"

namespace barnvent {
namespace {

constexpr int kBlack = 0;
constexpr int kMagenta = 5;
constexpr int kLightGrey = 7;
constexpr int kLightMagenta = 13;
constexpr int kWhite = 15;

constexpr std::string_view kPressAnyKey = "press any key to continue";

struct CentredLine {
  int row;
  std::string_view text;
};

void WriteLines(Ui& ui, std::span<const CentredLine> lines) {
  for (const CentredLine& line : lines) WriteCentred(ui.con, ui.d, line.text, line.row);
}

void SetBox(Ui& ui, int x1, int y1, int x2, int y2) {
  ui.d.BoxX1 = x1;
  ui.d.BoxY1 = y1;
  ui.d.BoxX2 = x2;
  ui.d.BoxY2 = y2;
}

}  // namespace

void ShowIntroduction(Ui& ui) {
  ShowWelcome(ui);
  WaitForKey(ui.con, ui.d);
  ShowDataNeeded(ui);
  WaitForKey(ui.con, ui.d);
  ShowDataFilesNote(ui);
  ShowHowToAnswer(ui);
  WaitForKey(ui.con, ui.d);
}

void ShowWelcome(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(1, 1, 80, 20);
  con.SetBackColour(kBlack);
  con.ClearWindow();
  con.SetWindow(1, 1, 61, 12);
  SetBox(ui, 1, 1, 60, 12);
  con.SetTextColour(kLightMagenta);
  DrawDoubleFrame(con, 1, 1, 60, 12);
  con.SetTextColour(kWhite);
  // The trailing blanks are part of the texts: they fix where each is centred.
  static constexpr CentredLine kLines[] = {
      {3, "WELCOME TO THE DUTY FACTOR CALCULATION PROGRAM"},
      {5, "This program will calculate the duty factor and  "},
      {6, "estimate the cost to ventilate a barn for a year."},
      {7, "Default weather and fan data are provided, but   "},
      {8, "can be changed to your own data.                 "},
      {10, kPressAnyKey},
  };
  WriteLines(ui, kLines);
}

void ShowDataNeeded(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(27, 13, 80, 25);
  con.SetTextColour(kLightMagenta);
  DrawDoubleFrame(con, 1, 1, 52, 13);
  con.SetTextColour(kWhite);
  // Only the horizontal extent changes: the welcome box's rows stay recorded.
  ui.d.BoxX1 = 1;
  ui.d.BoxX2 = 52;
  static constexpr CentredLine kLines[] = {
      {3, " You will also need data related to thermal  "},
      {4, " parameters of the building and sensible heat"},
      {5, " production within the air space.  If there  "},
      {6, " are animals, sensible heat production must  "},
      {7, " expressed as a second order polynomial for  "},
      {8, " the entire herd.  You will also need thermo-"},
      {9, " stat set points (C), the ventilation stages "},
      {10, " (m3/s), and the unit cost of electricity.   "},
      {12, kPressAnyKey},
  };
  WriteLines(ui, kLines);
}

void ShowDataFilesNote(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(kBlack);
  con.ClearWindow();
  con.SetTextColour(kWhite);
  con.SetWindow(1, 15, 80, 25);
  SetBox(ui, 1, 1, 80, 10);
  DrawDoubleFrame(con, 1, 1, 80, 10);
  con.SetTextColour(kLightGrey);
  static constexpr CentredLine kFiles[] = {
      {2, "NOTE: When BARNVENT starts it will need three data files on the currently"},
      {3, "active disk and directory.  The files are: FAN_VER.DAT which contains fan"},
      {4, "air flow rates and VER data; BIN_TEMP.DAT which contains bin temperature "},
      {5, "data for 10 cities in the U.S.; and OTHRTEMP.DAT for bin temperature data"},
      {6, "for a city of your choice (which can be changed and saved).              "},
  };
  WriteLines(ui, kFiles);
  con.SetTextColour(kWhite);
  static constexpr CentredLine kExit[] = {
      {8, "If the files are not available for BARNVENT, exit with Control<BREAK>"},
      {9, "and add them before starting BARNVENT again.                         "},
  };
  WriteLines(ui, kExit);
}

void ShowHowToAnswer(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(10, 2, 70, 25);
  con.SetTextColour(kLightGrey);
  DrawDoubleFrame(con, 1, 1, 60, 13);
  con.SetTextColour(kMagenta);
  DrawDoubleFrame(con, 3, 2, 58, 12);
  con.SetWindow(14, 4, 66, 14);
  con.SetTextColour(kWhite);
  ui.d.BoxX1 = 3;
  ui.d.BoxX2 = 58;
  static constexpr CentredLine kLines[] = {
      {2, "The next windows will provide you opportunities  "},
      {3, "to enter appropriate data, and correct entries.  "},
      {5, "   Answer questions as they arise.               "},
      {6, "            There are no provisions for HELP.    "},
      {8, kPressAnyKey},
  };
  WriteLines(ui, kLines);
}

}  // namespace barnvent
