#include "flow/introduction.hpp"

#include <span>
#include <string_view>

#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"

namespace barnvent {
namespace {

// What each colour of the introduction is for.
constexpr int kBackground = kBlack;
constexpr int kBoxFrameColour = kLightMagenta;  // the frames of the first two screens
constexpr int kTextColour = kWhite;             // their text, and the third screen's headings
constexpr int kNoteColour = kLightGrey;         // the note on the data files
constexpr int kInnerFrameColour = kMagenta;     // the inner frame of the last box

constexpr std::string_view kPressAnyKey = "press any key to continue";

// The welcome box: cleared over rows 1 to 20, framed in the window of
// columns 1 to 61, rows 1 to 12.
constexpr Rect kWelcomeClear{.x1 = 1, .y1 = 1, .x2 = 80, .y2 = 20};
constexpr Rect kWelcomeWindow{.x1 = 1, .y1 = 1, .x2 = 61, .y2 = 12};
constexpr Rect kWelcomeFrame{.x1 = 1, .y1 = 1, .x2 = 60, .y2 = 12};
// The box of the data needed, beside and below the welcome box.
constexpr Rect kDataNeededWindow{.x1 = 27, .y1 = 13, .x2 = 80, .y2 = 25};
constexpr Rect kDataNeededFrame{.x1 = 1, .y1 = 1, .x2 = 52, .y2 = 13};
// The note on the data files, across the lower part of the screen.
constexpr Rect kFilesNoteWindow{.x1 = 1, .y1 = 15, .x2 = 80, .y2 = 25};
constexpr Rect kFilesNoteFrame{.x1 = 1, .y1 = 1, .x2 = 80, .y2 = 10};
// How to answer: two frames, one inside the other, above the note, and the
// text window inside the inner one.
constexpr Rect kHowToAnswerWindow{.x1 = 10, .y1 = 2, .x2 = 70, .y2 = 25};
constexpr Rect kHowToAnswerOuter{.x1 = 1, .y1 = 1, .x2 = 60, .y2 = 13};
constexpr Rect kHowToAnswerInner{.x1 = 3, .y1 = 2, .x2 = 58, .y2 = 12};
constexpr Rect kHowToAnswerText{.x1 = 14, .y1 = 4, .x2 = 66, .y2 = 14};

struct CentredLine {
  int row;
  std::string_view text;
};

void WriteLines(Ui& ui, std::span<const CentredLine> lines) {
  for (const CentredLine& line : lines) WriteCentred(ui.con, ui.shared, line.text, line.row);
}

// Records the frame as the box that the lines are centred in.
void SetBox(Ui& ui, const Rect& frame) {
  ui.shared.BoxX1 = frame.x1;
  ui.shared.BoxY1 = frame.y1;
  ui.shared.BoxX2 = frame.x2;
  ui.shared.BoxY2 = frame.y2;
}

// Only the horizontal extent changes: the rows recorded before stay.
void SetBoxColumns(Ui& ui, const Rect& frame) {
  ui.shared.BoxX1 = frame.x1;
  ui.shared.BoxX2 = frame.x2;
}

}  // namespace

void ShowIntroduction(Ui& ui) {
  ShowWelcome(ui);
  WaitForKey(ui.con, ui.shared);
  ShowDataNeeded(ui);
  WaitForKey(ui.con, ui.shared);
  ShowDataFilesNote(ui);
  ShowHowToAnswer(ui);
  WaitForKey(ui.con, ui.shared);
}

void ShowWelcome(Ui& ui) {
  Console& con = ui.con;
  SetWindow(con, kWelcomeClear);
  con.SetBackColour(kBackground);
  con.ClearWindow();
  SetWindow(con, kWelcomeWindow);
  SetBox(ui, kWelcomeFrame);
  con.SetTextColour(kBoxFrameColour);
  DrawDoubleFrame(con, kWelcomeFrame);
  con.SetTextColour(kTextColour);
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
  SetWindow(con, kDataNeededWindow);
  con.SetTextColour(kBoxFrameColour);
  DrawDoubleFrame(con, kDataNeededFrame);
  con.SetTextColour(kTextColour);
  SetBoxColumns(ui, kDataNeededFrame);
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
  ClearWholeScreen(con, kBackground);
  con.SetTextColour(kTextColour);
  SetWindow(con, kFilesNoteWindow);
  SetBox(ui, kFilesNoteFrame);
  DrawDoubleFrame(con, kFilesNoteFrame);
  con.SetTextColour(kNoteColour);
  static constexpr CentredLine kFiles[] = {
      {2, "NOTE: When BARNVENT starts it will need three data files on the currently"},
      {3, "active disk and directory.  The files are: FAN_VER.DAT which contains fan"},
      {4, "air flow rates and VER data; BIN_TEMP.DAT which contains bin temperature "},
      {5, "data for 10 cities in the U.S.; and OTHRTEMP.DAT for bin temperature data"},
      {6, "for a city of your choice (which can be changed and saved).              "},
  };
  WriteLines(ui, kFiles);
  con.SetTextColour(kTextColour);
  static constexpr CentredLine kExit[] = {
      {8, "If the files are not available for BARNVENT, exit with Control<BREAK>"},
      {9, "and add them before starting BARNVENT again.                         "},
  };
  WriteLines(ui, kExit);
}

void ShowHowToAnswer(Ui& ui) {
  Console& con = ui.con;
  SetWindow(con, kHowToAnswerWindow);
  con.SetTextColour(kNoteColour);
  DrawDoubleFrame(con, kHowToAnswerOuter);
  con.SetTextColour(kInnerFrameColour);
  DrawDoubleFrame(con, kHowToAnswerInner);
  SetWindow(con, kHowToAnswerText);
  con.SetTextColour(kTextColour);
  SetBoxColumns(ui, kHowToAnswerInner);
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
