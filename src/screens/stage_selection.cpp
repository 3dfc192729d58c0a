#include "screens/stage_selection.hpp"

#include <cmath>
#include <string>

#include "calc/stage_table.hpp"
#include "console/drawing.hpp"
#include "console/prompts.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

// The answer field of the model question, inside the stage window.
constexpr int kAnswerColumn = 32;
constexpr int kAnswerRow = 15;
// Where the number question starts, five columns right of the answer field.
constexpr int kQuestionColumn = kAnswerColumn + 5;
constexpr int kQuestionWidth = 38;

constexpr int kTitleColour = 15;
constexpr int kTableColour = 7;
constexpr int kPromptColour = 13;

std::string ModelLetter(int k) { return std::string(1, static_cast<char>('a' + k - 1)); }

// The letter and count of model k in the current stage, on the model's row.
void WriteModelCount(Ui& ui, int k) {
  ui.con.MoveCursor(1, k + 2);
  ui.con.WriteText(PadLeft(ModelLetter(k), 10) +
                   FormatInteger(ui.d.FanCount[k][ui.d.CurrentStage], 8) + "\r\n");
}

void WipeNumberQuestion(Ui& ui) {
  ui.con.MoveCursor(kQuestionColumn, kAnswerRow);
  ui.con.WriteText(std::string(kQuestionWidth, ' '));
}

// 1..10 for a..j in either case, 0 for anything else.
int ModelOf(char ch) {
  const char up = UpCase(static_cast<unsigned char>(ch));
  return up >= 'A' && up <= 'J' ? up - 'A' + 1 : 0;
}

// Whether the air flows of stage s, summed as ComputeStage sums them, are all
// finite numbers. With huge catalogue values (a fan file or an entry such as
// 1e308 m3/s) a count can make a total overflow, and a total without a value
// can be neither shown nor calculated with.
bool StageFlowsFinite(const DesignData& d, int s) {
  for (int p = 1; p <= kPressureLevels; ++p) {
    double total = 0.0;
    for (int k = 1; k <= kModels; ++k) total += d.FanCount[k][s] * d.FanFlow[p][k];
    if (!std::isfinite(total)) return false;
  }
  return true;
}

}  // namespace

void ShowStageGuidance(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
  con.SetTextColour(15);
  DrawDoubleFrame(con, 7, 2, 73, 23);
  con.SetTextColour(7);
  DrawDoubleFrame(con, 9, 3, 71, 22);

  ui.d.BoxX1 = 10;
  ui.d.BoxY1 = 4;
  ui.d.BoxX2 = 70;
  ui.d.BoxY2 = 21;
  con.SetWindow(10, 4, 70, 21);
  struct Line {
    int row;
    int colour;
    const char* text;
  };
  static constexpr Line kLines[] = {
      {2, 11, "The next step is to select fans for the fan stages."},
      {4, 3, "This requires some guidance,"},
      {5, 3, "for the operating static pressure is not known."},
      {7, 3, " This program assumes the static pressure will be 12.5 Pa."},
      {8, 3, "when determining the VER and cost of ventilation."},
      {10, 3, "Thus you should choose fans to provide the required rate"},
      {11, 3, "of ventilation at the same pressure difference, 12.5 Pa."},
      {13, 15, " NOTE: The program will ask for data for six vent. stages. "},
      {14, 15, " If you have fewer, enter <n> for no changes; DO NOT CHANGE"},
      {15, 15, " the number of fans back to 0 (zero).                      "},
      {17, 11, "press any key to continue"},
  };
  for (const Line& line : kLines) {
    con.SetTextColour(line.colour);
    WriteCentred(con, ui.d, line.text, line.row);
  }
}

void SelectFanStages(Ui& ui) {
  OpenStageWindow(ui);
  ClearFanCounts(ui.d);
  ClearStageFlows(ui.d);
  ui.d.CurrentStage = 1;
  ShowFanTable(ui);
  for (int s = 1; s <= kMaxStages; ++s) {
    ui.d.CurrentStage = static_cast<std::int16_t>(s);
    SelectStageFans(ui);
  }
}

void OpenStageWindow(Ui& ui) {
  Console& con = ui.con;
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
  OpenTitledBox(con, ui.d, 1, 2, 80, 24, 5, 7, 0,
                "The next choice is to select the number of each type fan in each stage");
}

void ShowFanTable(Ui& ui) {
  Console& con = ui.con;
  const DesignData& d = ui.d;
  con.SetTextColour(kTitleColour);
  con.MoveCursor(21, 1);
  con.WriteText(PadLeft("Air flow rate @ corresponding VER from each fan", 51));
  WriteCentred(con, d, "Model  Number   m3/s at 0 Pa   m3/s at 12.5 Pa   m3/s at 25 Pa", 2);

  con.SetTextColour(kTableColour);
  for (int k = 1; k <= kModels; ++k) {
    con.MoveCursor(1, k + 2);
    con.WriteText(PadLeft(ModelLetter(k), 10) + FormatInteger(d.FanCount[k][d.CurrentStage], 8) +
                  FormatReal(d.FanFlow[1][k], 10, 2) + " @ " + FormatReal(d.FanVer[1][k], 5, 2) +
                  FormatReal(d.FanFlow[2][k], 7, 2) + " @ " + FormatReal(d.FanVer[2][k], 5, 2) +
                  FormatReal(d.FanFlow[3][k], 10, 2) + " @ " + FormatReal(d.FanVer[3][k], 5, 2) +
                  "\r\n");
  }
}

void SelectStageFans(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  const int s = d.CurrentStage;
  for (;;) {
    ComputeStage(d, s);
    con.SetTextColour(kTitleColour);
    con.MoveCursor(1, 13);
    con.WriteText("    Total Air Flow:" + FormatReal(d.StageFlow[1][s], 9, 2) +
                  FormatReal(d.StageFlow[2][s], 15, 2) + FormatReal(d.StageFlow[3][s], 18, 2) +
                  "\r\n");
    con.SetTextColour(kPromptColour);
    con.WriteText("\r\n    Select a fan model <a..j>: ");
    d.SavedCursorX = con.CursorColumn();
    d.SavedCursorY = con.CursorRow();
    con.SetTextColour(9 + s);
    con.WriteText("       for Stage " + FormatInteger(s, 2));
    con.SetTextColour(kTitleColour);
    con.MoveCursor(25, 17);
    con.WriteText("Enter <n> for no more changes");

    // The answer comes character by character from the line stream, so a
    // line such as "b3" chooses model b and leaves 3 for the number question.
    con.SetTextColour(kPromptColour);
    int model = 0;
    for (;;) {
      con.MoveCursor(d.SavedCursorX, d.SavedCursorY);
      con.WriteText("   ");
      con.MoveCursor(d.SavedCursorX, d.SavedCursorY);
      d.LastKey = ui.kb.ReadChar();
      model = ModelOf(d.LastKey);
      if (model != 0) {
        d.StageCount = static_cast<std::int16_t>(s);
        break;
      }
      if (UpCase(static_cast<unsigned char>(d.LastKey)) == 'N') break;
    }

    if (model == 0) {
      for (int k = 1; k <= kModels; ++k) d.FanCount[k][s + 1] = d.FanCount[k][s];
      return;
    }
    AskFanNumber(ui, model);
  }
}

void AskFanNumber(Ui& ui, int k) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  const int s = d.CurrentStage;
  con.SetTextColour(kPromptColour);
  WriteModelCount(ui, k);

  WipeNumberQuestion(ui);
  con.MoveCursor(kQuestionColumn, kAnswerRow);
  con.WriteText("How many of fan <" + ModelLetter(k) + "> will there be? ");
  const int answer_x = con.CursorColumn();
  const int answer_y = con.CursorRow();
  // A negative count is asked again, and so is one whose stage air flow
  // would have no finite value.
  do {
    con.MoveCursor(answer_x, answer_y);
    con.ClearToLineEnd();
    ReadCheckedInteger(con, ui.kb, d.FanCount[k][s]);
  } while (d.FanCount[k][s] < 0 || !StageFlowsFinite(d, s));

  con.SetTextColour(kTitleColour);
  WriteModelCount(ui, k);
  WipeNumberQuestion(ui);
  ComputeStage(d, s);
}

}  // namespace barnvent
