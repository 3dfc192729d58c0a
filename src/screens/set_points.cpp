#include "screens/set_points.hpp"

#include <string>

#include "console/drawing.hpp"
#include "console/prompts.hpp"
#include "screens/save_dialogue.hpp"
#include "screens/stage_selection.hpp"

namespace barnvent {
namespace {

constexpr int kBodyColour = 2;
constexpr int kNoteColour = 7;

// Says that the design needs two or more stages, as a one-line banner in the
// colours of the change notice, and waits for a key: the stage guidance that
// follows clears the screen.
void ShowTooFewStagesNotice(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
  ui.d.WindowTitle = " The calculation needs at least two fan stages. ";
  ui.d.BoxX1 = 15;
  ui.d.BoxY1 = 11;
  ui.d.BoxX2 = 65;
  ui.d.BoxY2 = 14;
  OpenTitledBox(con, 15, 11, 65, 14, 5, 5, 0, ui.d.WindowTitle);
  con.SetWindow(1, 1, 80, 25);
  con.SetTextColour(11);
  con.MoveCursor(28, 16);
  con.WriteText("press any key to continue");
  WaitForKey(con, ui.d);
}

}  // namespace

void AskSetPoints(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  const int n = d.StageCount;
  for (;;) {
    if (n < 2) SaveChangedData(ui);
    d.SetPoint[0] = -100.0;
    con.SetWindow(1, 1, 80, 25);
    con.SetBackColour(0);
    con.ClearWindow();

    d.BoxX1 = 10;
    d.BoxY1 = 5;
    d.BoxX2 = 70;
    d.BoxY2 = n + 13;
    d.WindowTitle = "There is one fewer set points than ventilation stages";
    OpenTitledBox(con, 10, 5, 70, n + 13, 10, 2, 0, d.WindowTitle);
    con.MoveCursor(5, 1);
    con.WriteText("You chose " + std::to_string(n) + " fan stages; " + "there will be " +
                  std::to_string(n - 1) + " set points");

    for (int i = 1; i <= n - 1; ++i) {
      for (;;) {
        con.MoveCursor(20, i + 2);
        con.WriteText("Set point # " + std::to_string(i) + ": ");
        ReadCheckedReal(con, ui.kb, d.SetPoint[i]);
        if (d.SetPoint[i] > d.SetPoint[i - 1]) break;
        con.WriteChar(7);
        con.MoveCursor(11, n + 3);
        con.SetTextColour(kNoteColour);
        con.WriteText("set point temperatures must increase");
        con.SetTextColour(kBodyColour);
      }
      con.MoveCursor(10, n + 3);
      con.ClearToLineEnd();
    }

    con.MoveCursor(9, n + 3);
    con.SetTextColour(kNoteColour);
    con.WriteText("Do you wish to alter the set points <y/n>? ");
    if (!AskYesNo(con, d)) return;
  }
}

void ChooseStagesAndSetPoints(Ui& ui) {
  for (;;) {
    ShowStageGuidance(ui);
    WaitForKey(ui.con, ui.d);
    SelectFanStages(ui);
    AskSetPoints(ui);
    if (ui.d.StageCount >= 2) return;
    ShowTooFewStagesNotice(ui);
  }
}

}  // namespace barnvent
