#include "screens/set_points.hpp"

#include <string>
#include <string_view>

#include "console/drawing.hpp"
#include "console/prompts.hpp"
#include "screens/save_dialogue.hpp"
#include "screens/stage_selection.hpp"

namespace barnvent {
namespace {

constexpr int kBodyColour = 2;
constexpr int kNoteColour = 7;
constexpr int kNoticeColour = 13;

constexpr std::string_view kTooFewStages =
    "The calculation needs at least two fan stages: choose them again.";

// Says, on the stage guidance screen that is waiting for its key, that the
// design needs two or more stages. The line lies below the guidance frames,
// so the guidance stays whole, and it takes no key of its own: the user
// reads it and presses the guidance's key. The guidance window and the
// cursor at its prompt are restored afterwards.
void ShowTooFewStagesNotice(Ui& ui) {
  Console& con = ui.con;
  const int x1 = con.WindowLeft();
  const int y1 = con.WindowTop();
  const int x2 = con.WindowRight();
  const int y2 = con.WindowBottom();
  const int col = con.CursorColumn();
  const int row = con.CursorRow();
  const int colour = con.TextColour();
  con.SetWindow(1, 1, 80, 25);
  con.SetTextColour(kNoticeColour);
  con.MoveCursor(static_cast<int>(81 - kTooFewStages.size()) / 2, 24);
  con.WriteText(kTooFewStages);
  con.SetWindow(x1, y1, x2, y2);
  con.SetTextColour(colour);
  con.MoveCursor(col, row);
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

    OpenTitledBox(con, d, 10, 5, 70, n + 13, 10, 2, 0,
                  "There is one fewer set points than ventilation stages");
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
  for (bool too_few = false;; too_few = true) {
    ShowStageGuidance(ui);
    if (too_few) ShowTooFewStagesNotice(ui);
    WaitForKey(ui.con, ui.d);
    SelectFanStages(ui);
    AskSetPoints(ui);
    if (ui.d.StageCount >= 2) return;
  }
}

}  // namespace barnvent
