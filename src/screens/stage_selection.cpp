#include "screens/stage_selection.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "calc/stage_table.hpp"
#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "console/prompts.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

// What each colour of the guidance and the stage window is for.
constexpr int kBackground = kBlack;
constexpr int kGuidanceOuterFrameColour = kWhite;
constexpr int kGuidanceInnerFrameColour = kLightGrey;
constexpr int kGuidanceHeadingColour = kLightCyan;  // the first line and the key prompt
constexpr int kGuidanceTextColour = kCyan;
constexpr int kGuidanceNoteColour = kWhite;
constexpr BoxColours kStageBoxColours{.frame = kMagenta, .band = kLightGrey, .body = kBlack};
constexpr int kTitleColour = kWhite;  // headings, totals, a count once entered
constexpr int kTableColour = kLightGrey;
constexpr int kPromptColour = kLightMagenta;  // the questions and the count being entered
// "for Stage s" is written in its own colour for each stage: light green for
// stage 1 up to white for stage 6.
int StageColour(int s) { return kLightBlue + s; }

// The guidance: two frames, and the window of its text inside them.
constexpr Rect kGuidanceOuterFrame{.x1 = 7, .y1 = 2, .x2 = 73, .y2 = 23};
constexpr Rect kGuidanceInnerFrame{.x1 = 9, .y1 = 3, .x2 = 71, .y2 = 22};
constexpr Rect kGuidanceText{.x1 = 10, .y1 = 4, .x2 = 70, .y2 = 21};

constexpr Rect kStageBox{.x1 = 1, .y1 = 2, .x2 = 80, .y2 = 24};

// Rows of the stage window: the models from row 3 on, the totals, the model
// question and the hint below it.
constexpr int kFirstModelRow = 3;
constexpr int kTotalsRow = 13;
// The answer field of the model question, inside the stage window.
constexpr int kAnswerColumn = 32;
constexpr int kAnswerRow = 15;
constexpr int kHintColumn = 25;
constexpr int kHintRow = 17;
// Where the number question starts, five columns right of the answer field.
constexpr int kQuestionColumn = kAnswerColumn + 5;
constexpr int kQuestionWidth = 38;

std::string LetterOf(int k) { return std::string(1, ModelLetter(k)); }

// The letter and count of model k in the current stage, on the model's row.
void WriteModelCount(Ui& ui, int k) {
  WriteAt(
      ui.con, 1, kFirstModelRow - 1 + k,
      PadLeft(LetterOf(k), 10) + FormatInteger(ui.d.FanCount[k][ui.d.CurrentStage], 8) + "\r\n");
}

void WipeNumberQuestion(Ui& ui) {
  WriteAt(ui.con, kQuestionColumn, kAnswerRow, std::string(kQuestionWidth, ' '));
}

// Whether the air flows of stage s are all finite numbers. With huge
// catalogue values (a fan file or an entry such as 1e308 m3/s) a count can
// make a total overflow, and a total without a value can be neither shown nor
// calculated with.
bool StageFlowsFinite(const DesignData& d, int s) {
  for (int p = 1; p <= kPressureLevels; ++p) {
    if (!std::isfinite(StageFlowSum(d, s, p))) return false;
  }
  return true;
}

// Model k's row of the fan table: its letter and count, then the air flow
// and VER at each pressure, "flow @ VER", each widening its field as it
// needs. Where the
// row would not fit the `room` columns of the window (it would run onto the
// next model's row), the first widened figure shows a mark, "*1", in its
// field, and "*1" with the whole figure is added to `entries`; then the next,
// until the row fits.
std::string ModelRow(const DesignData& d, int k, std::vector<std::string>& entries, int room) {
  struct Field {
    double value;
    int width;
    const char* before;
    std::string text;
  };
  auto field = [](double value, int width, const char* before) {
    return Field{value, width, before, FormatReal(value, width, 2)};
  };
  std::vector<Field> fields = {
      field(d.FanFlow[1][k], 10, ""), field(d.FanVer[1][k], 5, " @ "),
      field(d.FanFlow[2][k], 7, ""),  field(d.FanVer[2][k], 5, " @ "),
      field(d.FanFlow[3][k], 10, ""), field(d.FanVer[3][k], 5, " @ "),
  };
  const std::string head =
      PadLeft(LetterOf(k), 10) + FormatInteger(d.FanCount[k][d.CurrentStage], 8);
  auto row = [&head, &fields] {
    std::string text = head;
    for (const Field& f : fields) text += f.before + f.text;
    return text;
  };
  for (std::string text = row(); static_cast<int>(text.size()) > room; text = row()) {
    Field* widest = nullptr;
    for (Field& f : fields) {
      if (static_cast<int>(f.text.size()) > f.width) {
        widest = &f;
        break;
      }
    }
    if (widest == nullptr) break;
    const std::string mark = "*" + std::to_string(entries.size() + 1);
    entries.push_back(mark + " " + FormatReal(widest->value, 0, 2));
    widest->text = PadLeft(mark, widest->width);
  }
  return row();
}

// The figures marked in the fan table, whole, on the two rows the dialogue
// leaves empty (window rows 14 and 16), two blanks apart. An entry longer
// than a row goes on across the rows left, as text wraps; one for which
// the room left is too small is left out rather than cut.
void ShowWideFigures(Console& con, const std::vector<std::string>& entries) {
  constexpr int kRows[] = {kTotalsRow + 1, kAnswerRow + 1};
  const int width = con.WindowWidth();
  int line = 0;
  int col = 1;
  for (const std::string& entry : entries) {
    const int length = static_cast<int>(entry.size());
    if (col > 1 && col + length - 1 > width) {
      ++line;
      col = 1;
    }
    const int room = (static_cast<int>(std::size(kRows)) - line) * width - (col - 1);
    if (line >= static_cast<int>(std::size(kRows)) || length > room) continue;
    std::size_t next = 0;
    while (next < entry.size()) {
      const std::size_t piece =
          std::min(entry.size() - next, static_cast<std::size_t>(width - col + 1));
      WriteAt(con, col, kRows[line], std::string_view(entry).substr(next, piece));
      next += piece;
      col += static_cast<int>(piece) + 2;
      if (col > width) {
        ++line;
        col = 1;
      }
    }
  }
}

}  // namespace

void ShowStageGuidance(Ui& ui) {
  Console& con = ui.con;
  ClearWholeScreen(con, kBackground);
  con.SetTextColour(kGuidanceOuterFrameColour);
  DrawDoubleFrame(con, kGuidanceOuterFrame);
  con.SetTextColour(kGuidanceInnerFrameColour);
  DrawDoubleFrame(con, kGuidanceInnerFrame);

  ui.shared.BoxX1 = kGuidanceText.x1;
  ui.shared.BoxY1 = kGuidanceText.y1;
  ui.shared.BoxX2 = kGuidanceText.x2;
  ui.shared.BoxY2 = kGuidanceText.y2;
  SetWindow(con, kGuidanceText);
  struct Line {
    int row;
    int colour;
    const char* text;
  };
  static constexpr Line kLines[] = {
      {2, kGuidanceHeadingColour, "The next step is to select fans for the fan stages."},
      {4, kGuidanceTextColour, "This requires some guidance,"},
      {5, kGuidanceTextColour, "for the operating static pressure is not known."},
      {7, kGuidanceTextColour, " This program assumes the static pressure will be 12.5 Pa."},
      {8, kGuidanceTextColour, "when determining the VER and cost of ventilation."},
      {10, kGuidanceTextColour, "Thus you should choose fans to provide the required rate"},
      {11, kGuidanceTextColour, "of ventilation at the same pressure difference, 12.5 Pa."},
      {13, kGuidanceNoteColour, " NOTE: The program will ask for data for six vent. stages. "},
      {14, kGuidanceNoteColour, " If you have fewer, enter <n> for no changes; DO NOT CHANGE"},
      {15, kGuidanceNoteColour, " the number of fans back to 0 (zero).                      "},
      {17, kGuidanceHeadingColour, "press any key to continue"},
  };
  for (const Line& line : kLines) {
    con.SetTextColour(line.colour);
    WriteCentred(con, ui.shared, line.text, line.row);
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
  ClearWholeScreen(ui.con, kBackground);
  OpenTitledBox(ui.con, ui.shared, kStageBox, kStageBoxColours,
                "The next choice is to select the number of each type fan in each stage");
}

void ShowFanTable(Ui& ui) {
  Console& con = ui.con;
  const DesignData& d = ui.d;
  con.SetTextColour(kTitleColour);
  WriteAt(con, 21, 1, PadLeft("Air flow rate @ corresponding VER from each fan", 51));
  WriteCentred(con, ui.shared, "Model  Number   m3/s at 0 Pa   m3/s at 12.5 Pa   m3/s at 25 Pa", 2);

  con.SetTextColour(kTableColour);
  std::vector<std::string> entries;
  for (int k = 1; k <= kModels; ++k) {
    WriteAt(con, 1, kFirstModelRow - 1 + k, ModelRow(d, k, entries, con.WindowWidth()) + "\r\n");
  }
  ShowWideFigures(con, entries);
}

void SelectStageFans(Ui& ui) {
  Console& con = ui.con;
  DesignData& d = ui.d;
  ConsoleShared& shared = ui.shared;
  const int s = d.CurrentStage;
  for (;;) {
    ComputeStage(d, s);
    con.SetTextColour(kTitleColour);
    WriteAt(con, 1, kTotalsRow,
            "    Total Air Flow:" + FormatReal(d.StageFlow[1][s], 9, 2) +
                FormatReal(d.StageFlow[2][s], 15, 2) + FormatReal(d.StageFlow[3][s], 18, 2) +
                "\r\n");
    con.SetTextColour(kPromptColour);
    con.WriteText("\r\n    Select a fan model <a..j>: ");
    shared.SavedCursorX = con.CursorColumn();
    shared.SavedCursorY = con.CursorRow();
    con.SetTextColour(StageColour(s));
    con.WriteText("       for Stage " + FormatInteger(s, 2));
    con.SetTextColour(kTitleColour);
    WriteAt(con, kHintColumn, kHintRow, "Enter <n> for no more changes");

    // The answer comes character by character from the line stream, so a
    // line such as "b3" chooses model b and leaves 3 for the number question.
    con.SetTextColour(kPromptColour);
    int model = 0;
    for (;;) {
      WriteAt(con, shared.SavedCursorX, shared.SavedCursorY, "   ");
      con.MoveCursor(shared.SavedCursorX, shared.SavedCursorY);
      shared.LastKey = ui.kb.ReadChar();
      model = ModelOfLetter(shared.LastKey);
      if (model != 0) {
        d.StageCount = static_cast<std::int16_t>(s);
        break;
      }
      if (UpCase(static_cast<unsigned char>(shared.LastKey)) == 'N') break;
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
  WriteAt(con, kQuestionColumn, kAnswerRow,
          "How many of fan <" + LetterOf(k) + "> will there be? ");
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
