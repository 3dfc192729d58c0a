#include "report/results_screen.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "console/drawing.hpp"
#include "console/palette.hpp"
#include "report/results_layout.hpp"
#include "report/warning_line.hpp"
#include "report/whole_figures.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

constexpr int kNoResultsColour = kWhite;  // the first line of the no-results note
constexpr int kNoResultsAdviceColour = kLightCyan;
constexpr int kNoResultsFrameColour = kLightRed;

// The last column a text may reach: only the frames use column 80.
constexpr int kLastTextColumn = Screen::kWidth - 1;

// Writes at the cursor, but no further than the last text column of the
// cursor's row: a figure too wide for the screen must neither wrap nor, by
// reaching the bottom-right cell, scroll the report away. Every text of
// ordinary size ends before it.
void WriteInRow(Screen& screen, const std::string& text) {
  const int room = kLastTextColumn - screen.ScreenCursorX() + 1;
  if (room <= 0) return;
  screen.WriteText(static_cast<int>(text.size()) > room
                       ? std::string_view(text).substr(0, static_cast<std::size_t>(room))
                       : std::string_view(text));
}

// WriteAt within the row, as WriteInRow.
void WriteInRowAt(Screen& screen, int x, int y, const std::string& text) {
  screen.MoveCursor(x, y);
  WriteInRow(screen, text);
}

void LineBreak(Screen& screen) { screen.WriteText("\r\n"); }

double T(const DesignData& d, int i, int j) { return d.BalanceTemp[i][j]; }

// The range text of range r in front of its probability, "  minimum to
// T(1,1) : " for the first, "T(s,s+1) to maximum : " for the last, and the
// two balance temperatures that bound it in between.
std::string RangeText(const DesignData& d, int r) {
  const int s = d.SetPointCount;
  if (r == 1) return "  minimum to " + Figure(T(d, 1, 1), 7, 2) + " : ";
  if (r == d.RangeCount) return Figure(T(d, s, s + 1), 9, 2) + " to maximum : ";
  const int i = r / 2;
  const double low = r % 2 == 0 ? T(d, i, i) : T(d, i, i + 1);
  const double high = r % 2 == 0 ? T(d, i, i + 1) : T(d, i + 1, i + 1);
  return Figure(low, 9, 2) + " to " + Figure(high, 7, 2) + " : ";
}

// In place of the results when the calculation could give none (figures so
// large that the arithmetic overflows): the screen says so, and the change
// menu that follows in the lower right corner lets the user correct the
// design.
void ShowNoResults(Screen& screen) {
  ClearWholeScreen(screen, kResultsBackground);
  screen.SetTextColour(kNoResultsColour);
  WriteInRowAt(screen, 18, 8, "No results can be calculated for this design.");
  screen.SetTextColour(kNoResultsAdviceColour);
  WriteInRowAt(screen, 26, 10, "Please change the design data.");
  screen.SetTextColour(kNoResultsFrameColour);
  DrawDoubleFrame(screen, {.x1 = 9, .y1 = 6, .x2 = 71, .y2 = 12});
  screen.SetTextColour(kSummaryFrameColour);
}

}  // namespace

std::string Figure(std::optional<double> value, int width, int decimals) {
  if (!value || !std::isfinite(*value)) return PadLeft(kUndefinedFigure, width);
  return FormatReal(*value, width, decimals);
}

void ShowResults(Screen& screen, const DesignData& d) {
  if (!d.HasResult) {
    ShowNoResults(screen);
    return;
  }
  const std::vector<MarkedFigure> marked = ShowResultBoxesWhole(screen, d);
  ShowWarningLine(screen, d);
  ShowMarkedFigures(screen, marked, d.StageCount);
}

void ShowSetPointTable(Screen& screen, const DesignData& d) {
  ClearWholeScreen(screen, kResultsBackground);

  const int n = d.StageCount;
  const int s = d.SetPointCount;
  const Rect frame = SetPointFrame(n);
  const int x1 = frame.x1;
  const int y1 = frame.y1;
  const int k = n <= 2 ? 0 : 4 * (n - 2) + 2;

  screen.SetTextColour(kSetPointColour);
  WriteInRowAt(screen, 61 - 8 * n + k - 2, y1 + 1, "Ventilation Stages");
  // The first stage number's field starts on the label's last letter, which
  // its leading blank overwrites.
  WriteInRowAt(screen, x1, y1 + 2, " Set Points");
  screen.MoveCursor(x1 + 10, y1 + 2);
  for (int j = 1; j <= n; ++j) WriteInRow(screen, FormatInteger(j, 8));
  for (int i = 1; i <= s; ++i) WriteInRowAt(screen, x1, y1 + 2 + i, Figure(d.SetPoint[i], 7, 1));

  screen.SetTextColour(kBalanceColour);
  for (int i = 1; i <= s; ++i) {
    WriteInRowAt(screen, x1 + 7, y1 + 2 + i,
                 std::string(static_cast<std::size_t>(5 + 8 * (i - 1)), ' ') +
                     Figure(T(d, i, i), 8, 2) + Figure(T(d, i, i + 1), 8, 2));
  }

  screen.SetTextColour(kSetPointColour);
  DrawDoubleFrame(screen, frame);
}

void ShowResultBoxes(Screen& screen, const DesignData& d) {
  ShowStageFlowBox(screen, d);
  ShowRangeBox(screen, d);
  ShowStageVerBox(screen, d);
  ShowSummaryBox(screen, d);
}

void ShowStageFlowBox(Screen& screen, const DesignData& d) {
  const Rect frame = StageFlowFrame(d.StageCount);
  const int top = frame.y1;
  screen.SetTextColour(kLabelColour);
  WriteInRowAt(screen, kStageBoxText, top + 1, "  Ventilation");
  WriteInRowAt(screen, kStageBoxText, top + 2, "  Stages, m3/s");
  screen.SetTextColour(kFigureColour);
  for (int i = 1; i <= d.StageCount; ++i) {
    WriteInRowAt(screen, kStageBoxText, top + 2 + i,
                 FormatInteger(i, 3) + " : " + Figure(d.StageFlow[2][i], 8, 2));
  }
  screen.SetTextColour(kGreyFrameColour);
  DrawDoubleFrame(screen, frame);
}

void ShowRangeBox(Screen& screen, const DesignData& d) {
  const int r_count = d.RangeCount;
  screen.SetTextColour(kLabelColour);
  const Rect frame = RangeFrame(d.StageCount);
  screen.MoveCursor(frame.x1, frame.y1 + 1);
  WriteInRow(screen, "     Probabilities of outdoor");
  LineBreak(screen);
  WriteInRow(screen, "      air temperature ranges.");
  LineBreak(screen);
  LineBreak(screen);
  for (int r = 1; r <= r_count; ++r) {
    WriteInRow(screen, RangeText(d, r));
    LineBreak(screen);
  }
  screen.SetTextColour(kProbabilityColour);
  for (int r = 1; r <= r_count; ++r) {
    WriteInRowAt(screen, kProbabilityColumn, kFirstRangeRow - 1 + r,
                 Figure(d.RangeProbability[r], 8, 6));
  }
  screen.SetTextColour(kGreyFrameColour);
  DrawDoubleFrame(screen, frame);
}

void ShowStageVerBox(Screen& screen, const DesignData& d) {
  const Rect frame = StageVerFrame(d.StageCount);
  const int top = frame.y1;
  screen.SetTextColour(kFigureColour);
  WriteInRowAt(screen, kStageBoxText + 1, top + 1, "   Fan Stage");
  WriteInRowAt(screen, kStageBoxText + 1, top + 2, "  VER, m3/skW");
  screen.SetTextColour(kLabelColour);
  for (int i = 1; i <= d.StageCount; ++i) {
    WriteInRowAt(screen, kStageBoxText, top + 2 + i,
                 FormatInteger(i, 3) + " : " + Figure(d.StageVer[i], 8, 3));
  }
  screen.SetTextColour(kVerFrameColour);
  DrawDoubleFrame(screen, frame);
}

void ShowSummaryBox(Screen& screen, const DesignData& d) {
  screen.SetTextColour(kFigureColour);
  WriteInRowAt(screen, kSummaryText, 11, "Average Ventilation");
  WriteInRowAt(screen, kSummaryText, 12, " rate, m3/s: " + Figure(d.AverageFlow, 8, 2));
  WriteInRowAt(screen, kSummaryText, 14, "Duty Factor:  " + Figure(d.OverallDuty, 7, 4));
  WriteInRowAt(screen, kSummaryText, 16, "Yearly cost to");
  WriteInRowAt(screen, kSummaryText, 17, " ventilate: $" + Figure(d.YearlyCost, 8, 2));
  WriteInRowAt(screen, kSummaryText, 19, "Average VER:  " + Figure(d.AverageVer, 7, 2));
  screen.SetTextColour(kSummaryFrameColour);
  DrawDoubleFrame(screen, kSummaryFrame);
}

}  // namespace barnvent
