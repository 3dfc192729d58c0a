#include "report/results_screen.hpp"

#include <cmath>
#include <optional>
#include <string>

#include "console/drawing.hpp"
#include "report/warning_line.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

// A figure as Real w:d, or "n/a" in the same field when it has no value.
// Nothing that is not a finite number reaches the screen.
std::string Figure(std::optional<double> value, int width, int decimals) {
  if (!value || !std::isfinite(*value)) return PadLeft(kUndefinedFigure, width);
  return FormatReal(*value, width, decimals);
}

// Writes at the cursor, but no further than column 79 of the cursor's row: a
// figure too wide for the screen must neither wrap nor, by reaching the
// bottom-right cell, scroll the report away. Every text of ordinary size ends
// before column 79; only the frames use column 80.
void WriteInRow(Screen& screen, const std::string& text) {
  const int room = Screen::kWidth - 1 - screen.ScreenCursorX() + 1;
  if (room <= 0) return;
  screen.WriteText(static_cast<int>(text.size()) > room
                       ? std::string_view(text).substr(0, static_cast<std::size_t>(room))
                       : std::string_view(text));
}

void WriteAt(Screen& screen, int x, int y, const std::string& text) {
  screen.MoveCursor(x, y);
  WriteInRow(screen, text);
}

void LineBreak(Screen& screen) { screen.WriteText("\r\n"); }

double T(const DesignData& d, int i, int j) { return d.BalanceTemp[i][j]; }

// In place of the results when the calculation could give none (figures so
// large that the arithmetic overflows): the screen says so, and the change
// menu that follows in the lower right corner lets the user correct the
// design.
void ShowNoResults(Screen& screen) {
  screen.SetWindow(1, 1, 80, 25);
  screen.SetBackColour(0);
  screen.ClearWindow();
  screen.SetTextColour(15);
  WriteAt(screen, 18, 8, "No results can be calculated for this design.");
  screen.SetTextColour(11);
  WriteAt(screen, 26, 10, "Please change the design data.");
  screen.SetTextColour(12);
  DrawDoubleFrame(screen, 9, 6, 71, 12);
  screen.SetTextColour(5);
}

}  // namespace

void ShowResults(Screen& screen, const DesignData& d) {
  if (!d.HasResult) {
    ShowNoResults(screen);
    return;
  }
  ShowSetPointTable(screen, d);
  ShowResultBoxes(screen, d);
  ShowWarningLine(screen, d);
}

void ShowSetPointTable(Screen& screen, const DesignData& d) {
  screen.SetWindow(1, 1, 80, 25);
  screen.SetBackColour(0);
  screen.ClearWindow();

  const int n = d.StageCount;
  const int s = d.SetPointCount;
  const int x1 = 49 - 8 * n;
  const int y1 = 6 - s;
  const int k = n <= 2 ? 0 : 4 * (n - 2) + 2;

  screen.SetTextColour(11);
  WriteAt(screen, 61 - 8 * n + k - 2, y1 + 1, "Ventilation Stages");
  // The first stage number's field starts on the label's last letter, which
  // its leading blank overwrites.
  WriteAt(screen, x1, y1 + 2, " Set Points");
  screen.MoveCursor(x1 + 10, y1 + 2);
  for (int j = 1; j <= n; ++j) WriteInRow(screen, FormatInteger(j, 8));
  for (int i = 1; i <= s; ++i) WriteAt(screen, x1, y1 + 2 + i, Figure(d.SetPoint[i], 7, 1));

  screen.SetTextColour(7);
  for (int i = 1; i <= s; ++i) {
    WriteAt(screen, x1 + 7, y1 + 2 + i,
            std::string(static_cast<std::size_t>(5 + 8 * (i - 1)), ' ') + Figure(T(d, i, i), 8, 2) +
                Figure(T(d, i, i + 1), 8, 2));
  }

  screen.SetTextColour(11);
  DrawDoubleFrame(screen, x1, y1, 61, 9);
}

void ShowResultBoxes(Screen& screen, const DesignData& d) {
  const int n = d.StageCount;
  const int s = d.SetPointCount;
  const int r_count = d.RangeCount;

  // Box 2: the stage air flows.
  screen.SetTextColour(7);
  WriteAt(screen, 64, 7 - s, "  Ventilation");
  WriteAt(screen, 64, 8 - s, "  Stages, m3/s");
  screen.SetTextColour(15);
  for (int i = 1; i <= n; ++i) {
    WriteAt(screen, 64, 8 - s + i, FormatInteger(i, 3) + " : " + Figure(d.StageFlow[2][i], 8, 2));
  }
  screen.SetTextColour(7);
  DrawDoubleFrame(screen, 63, 6 - s, 80, 10);

  // Box 3: the outdoor temperature ranges and their probabilities.
  screen.SetTextColour(7);
  screen.MoveCursor(1, 11);
  WriteInRow(screen, "     Probabilities of outdoor");
  LineBreak(screen);
  WriteInRow(screen, "      air temperature ranges.");
  LineBreak(screen);
  LineBreak(screen);
  for (int r = 1; r <= r_count; ++r) {
    std::string line;
    if (r == 1) {
      line = "  minimum to " + Figure(T(d, 1, 1), 7, 2) + " : ";
    } else if (r == r_count) {
      line = Figure(T(d, s, s + 1), 9, 2) + " to maximum : ";
    } else {
      const int i = r / 2;
      const double low = r % 2 == 0 ? T(d, i, i) : T(d, i, i + 1);
      const double high = r % 2 == 0 ? T(d, i, i + 1) : T(d, i + 1, i + 1);
      line = Figure(low, 9, 2) + " to " + Figure(high, 7, 2) + " : ";
    }
    WriteInRow(screen, line);
    LineBreak(screen);
  }
  screen.SetTextColour(3);
  for (int r = 1; r <= r_count; ++r) {
    WriteAt(screen, 24, 13 + r, Figure(d.RangeProbability[r], 8, 6));
  }
  screen.SetTextColour(7);
  DrawDoubleFrame(screen, 1, 10, 35, 14 + r_count);

  // Box 4: the stage VERs.
  screen.SetTextColour(15);
  WriteAt(screen, 65, 12, "   Fan Stage");
  WriteAt(screen, 65, 13, "  VER, m3/skW");
  screen.SetTextColour(7);
  for (int i = 1; i <= n; ++i) {
    WriteAt(screen, 64, 13 + i, FormatInteger(i, 3) + " : " + Figure(d.StageVer[i], 8, 3));
  }
  screen.SetTextColour(15);
  DrawDoubleFrame(screen, 63, 11, 80, 14 + n);

  // Box 5: the summary figures.
  screen.SetTextColour(15);
  WriteAt(screen, 39, 11, "Average Ventilation");
  WriteAt(screen, 39, 12, " rate, m3/s: " + Figure(d.AverageFlow, 8, 2));
  WriteAt(screen, 39, 14, "Duty Factor:  " + Figure(d.OverallDuty, 7, 4));
  WriteAt(screen, 39, 16, "Yearly cost to");
  WriteAt(screen, 39, 17, " ventilate: $" + Figure(d.YearlyCost, 8, 2));
  WriteAt(screen, 39, 19, "Average VER:  " + Figure(d.AverageVer, 7, 2));
  screen.SetTextColour(5);
  DrawDoubleFrame(screen, 37, 10, 61, 20);
}

}  // namespace barnvent
