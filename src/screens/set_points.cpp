#include "screens/set_points.hpp"

#include <string>
#include <string_view>

#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"
#include "screens/save_dialogue.hpp"
#include "screens/stage_selection.hpp"

namespace barnvent {
namespace {

constexpr char kBell = 7;

// What each colour of the set point screen is for.
constexpr int kBackground = kBlack;
constexpr BoxColours kBoxColours{.frame = kLightGreen, .band = kGreen, .body = kBlack};
constexpr int kNoteColour = kLightGrey;  // the rising-order note and the last question
constexpr int kBodyColour = kGreen;      // the entries, as the box leaves them
// The too-few-stages line on the guidance screen.
constexpr int kNoticeColour = kLightMagenta;

// The box grows with the number of stages n: from row 5 to row n + 13.
constexpr int kBoxLeft = 10;
constexpr int kBoxTop = 5;
constexpr int kBoxRight = 70;
constexpr int kBoxRowsBelowStages = 13;
constexpr int kEntryColumn = 20;

constexpr std::string_view kTooFewStages =
    "The calculation needs at least two fan stages: choose them again.";
constexpr int kTooFewStagesRow = 24;

// Says, on the stage guidance screen that is waiting for its key, that the
// design needs two or more stages. The line lies below the guidance frames,
// so the guidance stays whole, and it takes no key of its own: the user
// reads it and presses the guidance's key. The guidance window and the
// cursor at its prompt are restored afterwards.
void ShowTooFewStagesNotice(Ui& ui) {
  Console& con = ui.con;
  const Rect window{.x1 = con.WindowLeft(),
                    .y1 = con.WindowTop(),
                    .x2 = con.WindowRight(),
                    .y2 = con.WindowBottom()};
  const int col = con.CursorColumn();
  const int row = con.CursorRow();
  const int colour = con.TextColour();
  SetWindow(con, kWholeScreen);
  con.SetTextColour(kNoticeColour);
  WriteAt(con, static_cast<int>(Screen::kWidth + 1 - kTooFewStages.size()) / 2, kTooFewStagesRow,
          kTooFewStages);
  SetWindow(con, window);
  con.SetTextColour(colour);
  con.MoveCursor(col, row);
}

}  // namespace

void AskSetPoints(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  const int n = d.StageCount;
  const int note_row = n + 3;
  for (;;) {
    if (n < 2) SaveChangedData(ui);
    d.SetPoint[0] = -100.0;
    ClearWholeScreen(con, kBackground);

    OpenTitledBox(con, ui.shared,
                  {.x1 = kBoxLeft, .y1 = kBoxTop, .x2 = kBoxRight, .y2 = n + kBoxRowsBelowStages},
                  kBoxColours, "There is one fewer set points than ventilation stages");
    WriteAt(con, 5, 1,
            "You chose " + std::to_string(n) + " fan stages; " + "there will be " +
                std::to_string(n - 1) + " set points");

    for (int i = 1; i <= n - 1; ++i) {
      for (;;) {
        WriteAt(con, kEntryColumn, i + 2, "Set point # " + std::to_string(i) + ": ");
        ReadCheckedReal(con, ui.kb, d.SetPoint[i]);
        if (d.SetPoint[i] > d.SetPoint[i - 1]) break;
        con.WriteChar(kBell);
        con.SetTextColour(kNoteColour);
        WriteAt(con, 11, note_row, "set point temperatures must increase");
        con.SetTextColour(kBodyColour);
      }
      con.MoveCursor(10, note_row);
      con.ClearToLineEnd();
    }

    con.SetTextColour(kNoteColour);
    WriteAt(con, 9, note_row, "Do you wish to alter the set points <y/n>? ");
    if (!AskYesNo(con, ui.shared)) return;
  }
}

void ChooseStagesAndSetPoints(Ui& ui) {
  for (bool too_few = false;; too_few = true) {
    ShowStageGuidance(ui);
    if (too_few) ShowTooFewStagesNotice(ui);
    WaitForKey(ui.con, ui.shared);
    SelectFanStages(ui);
    AskSetPoints(ui);
    if (ui.d.StageCount >= 2) return;
  }
}

}  // namespace barnvent
