#include "flow/change_menu.hpp"

#include "calc/season_calculation.hpp"
#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"
#include "report/results_layout.hpp"
#include "report/results_screen.hpp"
#include "screens/building_params.hpp"
#include "screens/save_dialogue.hpp"
#include "screens/set_points.hpp"
#include "screens/weather_location.hpp"

namespace barnvent {
namespace {

// Where the menu stands: its frame in the lower right corner of the results
// (kChangeMenuFrame), drawn in a window that reaches the bottom row so that
// the frame's last corner is not the window's last cell, and the two rows
// inside the frame that the questions are written on.
constexpr Rect kMenuWindow{.x1 = kChangeMenuFrame.x1,
                           .y1 = kChangeMenuFrame.y1,
                           .x2 = kChangeMenuFrame.x2,
                           .y2 = Screen::kHeight};
constexpr Rect kMenuFrame{
    .x1 = 1, .y1 = 1, .x2 = kChangeMenuFrame.Width(), .y2 = kChangeMenuFrame.Height()};
constexpr Rect kQuestionWindow{.x1 = kChangeMenuFrame.x1 + 1,
                               .y1 = kChangeMenuFrame.y1 + 1,
                               .x2 = kChangeMenuFrame.x2 - 1,
                               .y2 = kChangeMenuFrame.y1 + 2};

// What each colour of the menu is for.
constexpr int kBackground = kBlack;
constexpr int kFrameColour = kLightRed;
constexpr int kQuestionColour = kRed;

// The two lines of one question, written into the question window over the
// last one.
struct Question {
  const char* first;
  const char* second;
};

constexpr Question kChangeOrQuit{"  Next you can change design parameters",
                                 "        Changes <c> or Quit <q>? "};
constexpr Question kWhichGroup{" Change: <b>uilding parameters, <w>eather",
                               " data, <f>an selection or <s>etpoints? "};

void WriteQuestion(Ui& ui, const Question& question) {
  WriteAt(ui.con, 1, 1, question.first);
  WriteAt(ui.con, 1, 2, question.second);
}

}  // namespace

void DrawChangeMenu(Ui& ui) {
  Console& con = ui.con;
  SetWindow(con, kMenuWindow);
  con.SetBackColour(kBackground);
  con.SetTextColour(kFrameColour);
  DrawDoubleFrame(con, kMenuFrame);
  SetWindow(con, kQuestionWindow);
  con.SetTextColour(kQuestionColour);
  WriteQuestion(ui, kChangeOrQuit);
}

char AskChangeGroup(Ui& ui) {
  WriteQuestion(ui, kWhichGroup);
  return AskKeyChoice(ui.con, ui.shared, {"BWFS"});
}

void ChangeGroup(Ui& ui, char group) {
  ClearWholeScreen(ui.con, kBlack);
  switch (group) {
    case 'B':
      EnterBuildingParams(ui);
      break;
    case 'W':
      ShowWeatherTitle(ui);
      ChooseLocation(ui);
      break;
    case 'F':
      ChooseStagesAndSetPoints(ui);
      break;
    default:
      AskSetPoints(ui);
      break;
  }
}

void ChangeMenu(Ui& ui) {
  for (;;) {
    DrawChangeMenu(ui);
    // The results as the user sees them here stay on the terminal after
    // the run.
    ui.con.KeepScreen();
    if (AskKeyChoice(ui.con, ui.shared, {"CQ"}) == 'Q') {
      SaveChangedData(ui);
      return;
    }
    ChangeGroup(ui, AskChangeGroup(ui));
    CalculateSeason(ui.d);
    ShowResults(ui.con, ui.d);
  }
}

}  // namespace barnvent
