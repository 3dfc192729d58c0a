#include "report/whole_figures.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "report/results_layout.hpp"
#include "report/results_screen.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

constexpr int kLastTextColumn = Screen::kWidth - 1;

using Key = std::tuple<ResultFigure, int, int>;

// A balance temperature is one figure in box 1 and in box 3: it is marked in
// both or in neither.
Key KeyOf(const FigurePlace& p) {
  const ResultFigure f =
      p.figure == ResultFigure::kRangeBound ? ResultFigure::kBalanceTemp : p.figure;
  return {f, p.index, p.second};
}

// Takes the figure of `key` out of `d`, so that the boxes write "n/a" in its
// field and lay out the rest of its row as for a figure of ordinary width.
void TakeOut(DesignData& d, const Key& key) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  const auto [figure, i, j] = key;
  switch (figure) {
    case ResultFigure::kSetPoint:
      d.SetPoint[i] = kNone;
      break;
    case ResultFigure::kBalanceTemp:
    case ResultFigure::kRangeBound:
      d.BalanceTemp[i][j] = kNone;
      break;
    case ResultFigure::kStageFlow:
      d.StageFlow[kDesignPressureLevel][i] = kNone;
      break;
    case ResultFigure::kRangeProbability:
      d.RangeProbability[i] = kNone;
      break;
    case ResultFigure::kStageVer:
      d.StageVer[i] = kNone;
      break;
    case ResultFigure::kAverageFlow:
      d.AverageFlow.reset();
      break;
    case ResultFigure::kOverallDuty:
      d.OverallDuty.reset();
      break;
    case ResultFigure::kYearlyCost:
      d.YearlyCost.reset();
      break;
    case ResultFigure::kAverageVer:
      d.AverageVer.reset();
      break;
  }
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

void DrawBoxes(Screen& screen, const DesignData& d) {
  ShowSetPointTable(screen, d);
  ShowResultBoxes(screen, d);
}

// The frames of the five boxes and of the change menu below the fourth.
std::vector<Rect> TakenAreas(int n) {
  return {SetPointFrame(n), StageFlowFrame(n), RangeFrame(n),
          StageVerFrame(n), kSummaryFrame,     kChangeMenuFrame};
}

bool IsFree(const Screen& screen, const std::vector<Rect>& taken, int x, int y) {
  if (y == Screen::kHeight && x == Screen::kWidth) return false;
  for (const Rect& r : taken) {
    if (r.Contains(x, y)) return false;
  }
  return screen.CellAt(x, y).ch == U' ';
}

// The stretches of `row` free for an entry: runs of free cells without their
// cells next to anything taken, so that an entry stands one blank apart.
std::vector<std::pair<int, int>> FreeSpans(const Screen& screen, const std::vector<Rect>& taken,
                                           int row) {
  std::vector<std::pair<int, int>> spans;
  int x = 1;
  while (x <= Screen::kWidth) {
    if (!IsFree(screen, taken, x, row)) {
      ++x;
      continue;
    }
    int end = x;
    while (end + 1 <= Screen::kWidth && IsFree(screen, taken, end + 1, row)) ++end;
    const int from = x > 1 ? x + 1 : x;
    const int to = end < Screen::kWidth ? end - 1 : end;
    if (from <= to) spans.emplace_back(from, to);
    x = end + 1;
  }
  return spans;
}

}  // namespace

std::vector<FigurePlace> ResultFigurePlaces(const DesignData& d) {
  std::vector<FigurePlace> places;
  const int n = d.StageCount;
  const int s = d.SetPointCount;
  const int ranges = d.RangeCount;
  const int x1 = SetPointFrame(n).x1;
  const int y1 = SetPointFrame(n).y1;
  auto add = [&places](ResultFigure f, int i, int j, std::string text, int col, int row, int width,
                       int colour) -> const FigurePlace& {
    places.push_back({f, i, j, std::move(text), col, row, width, colour});
    return places.back();
  };
  auto t = [&d](int i, int j) { return d.BalanceTemp[i][j]; };

  for (int i = 1; i <= s; ++i) {
    add(ResultFigure::kSetPoint, i, 0, Figure(d.SetPoint[i], 7, 1), x1, y1 + 2 + i, 7,
        kSetPointColour);
  }
  for (int i = 1; i <= s; ++i) {
    const FigurePlace& low = add(ResultFigure::kBalanceTemp, i, i, Figure(t(i, i), 8, 2),
                                 x1 + 12 + 8 * (i - 1), y1 + 2 + i, 8, kBalanceColour);
    const int next = low.col + static_cast<int>(low.text.size());
    add(ResultFigure::kBalanceTemp, i, i + 1, Figure(t(i, i + 1), 8, 2), next, y1 + 2 + i, 8,
        kBalanceColour);
  }
  for (int i = 1; i <= n; ++i) {
    add(ResultFigure::kStageFlow, i, 0, Figure(d.StageFlow[kDesignPressureLevel][i], 8, 2),
        kStageBoxText + 6, StageFlowFrame(n).y1 + 2 + i, 8, kFigureColour);
  }
  for (int r = 1; r <= ranges; ++r) {
    const int row = kFirstRangeRow - 1 + r;
    if (r == 1) {
      add(ResultFigure::kRangeBound, 1, 1, Figure(t(1, 1), 7, 2), 14, row, 7, kBalanceColour);
    } else if (r == ranges) {
      add(ResultFigure::kRangeBound, s, s + 1, Figure(t(s, s + 1), 9, 2), 1, row, 9,
          kBalanceColour);
    } else {
      // Range 2i runs from T(i, i) to T(i, i + 1), range 2i + 1 from
      // T(i, i + 1) to T(i + 1, i + 1).
      const int i = r / 2;
      const int m = r % 2 == 0 ? i : i + 1;
      const FigurePlace& low =
          add(ResultFigure::kRangeBound, i, m, Figure(t(i, m), 9, 2), 1, row, 9, kBalanceColour);
      const int next = 1 + static_cast<int>(low.text.size()) + 4;  // behind " to "
      add(ResultFigure::kRangeBound, m, i + 1, Figure(t(m, i + 1), 7, 2), next, row, 7,
          kBalanceColour);
    }
  }
  for (int r = 1; r <= ranges; ++r) {
    add(ResultFigure::kRangeProbability, r, 0, Figure(d.RangeProbability[r], 8, 6),
        kProbabilityColumn, kFirstRangeRow - 1 + r, 8, kProbabilityColour);
  }
  for (int i = 1; i <= n; ++i) {
    add(ResultFigure::kStageVer, i, 0, Figure(d.StageVer[i], 8, 3), kStageBoxText + 6,
        StageVerFrame(n).y1 + 2 + i, 8, kLabelColour);
  }
  add(ResultFigure::kAverageFlow, 0, 0, Figure(d.AverageFlow, 8, 2), kSummaryText + 13, 12, 8,
      kFigureColour);
  add(ResultFigure::kOverallDuty, 0, 0, Figure(d.OverallDuty, 7, 4), kSummaryText + 14, 14, 7,
      kFigureColour);
  add(ResultFigure::kYearlyCost, 0, 0, Figure(d.YearlyCost, 8, 2), kSummaryText + 13, 17, 8,
      kFigureColour);
  add(ResultFigure::kAverageVer, 0, 0, Figure(d.AverageVer, 7, 2), kSummaryText + 14, 19, 7,
      kFigureColour);
  return places;
}

bool ShowsWhole(const Screen& screen, const FigurePlace& place) {
  const std::string figure = Trimmed(place.text);
  const int start = place.col + static_cast<int>(place.text.size() - figure.size());
  const int end = start + static_cast<int>(figure.size()) - 1;
  if (start < 1 || end > kLastTextColumn) return false;
  for (int k = 0; k < static_cast<int>(figure.size()); ++k) {
    const Cell& cell = screen.CellAt(start + k, place.row);
    if (cell.ch != static_cast<char32_t>(figure[static_cast<std::size_t>(k)]) ||
        cell.fg != place.colour) {
      return false;
    }
  }
  return true;
}

std::vector<MarkedFigure> ShowResultBoxesWhole(Screen& screen, const DesignData& d) {
  // One figure at a time, the first in writing order that is not whole:
  // taking it out narrows its row, so that a figure behind it on the same
  // row may fit again.
  DesignData shown = d;
  std::set<Key> cut;
  for (bool more = true; more;) {
    Screen trial;
    DrawBoxes(trial, shown);
    more = false;
    const std::vector<FigurePlace> places = ResultFigurePlaces(shown);
    for (const FigurePlace& place : places) {
      if (cut.count(KeyOf(place)) != 0 || ShowsWhole(trial, place)) continue;
      Key key = KeyOf(place);
      // A widened figure just in front of it on its row pushed it there:
      // that one goes first.
      for (const FigurePlace& before : places) {
        const int gap = place.col - (before.col + static_cast<int>(before.text.size()));
        if (before.row == place.row && before.col < place.col && gap >= 0 && gap <= 4 &&
            static_cast<int>(before.text.size()) > before.width && cut.count(KeyOf(before)) == 0) {
          key = KeyOf(before);
          break;
        }
      }
      cut.insert(key);
      TakeOut(shown, key);
      more = true;
      break;
    }
  }
  DrawBoxes(screen, shown);
  if (cut.empty()) return {};

  // One mark per figure text, numbered in the order the boxes write them.
  std::map<std::string, int> mark_of;
  std::vector<MarkedFigure> marked;
  const std::vector<FigurePlace> original = ResultFigurePlaces(d);
  for (const FigurePlace& place : original) {
    if (cut.count(KeyOf(place)) == 0) continue;
    const std::string figure = Trimmed(place.text);
    if (mark_of.count(figure) != 0) continue;
    mark_of[figure] = static_cast<int>(marked.size()) + 1;
    marked.push_back(
        {"*" + std::to_string(marked.size() + 1) + " " + figure, place.colour, place.row});
  }

  // The marks, right-justified in the fields that show "n/a" in their stead.
  const int colour = screen.TextColour();
  const std::vector<FigurePlace> now = ResultFigurePlaces(shown);
  for (std::size_t p = 0; p < now.size(); ++p) {
    if (cut.count(KeyOf(now[p])) == 0 || !ShowsWhole(screen, now[p])) continue;
    const std::string mark = "*" + std::to_string(mark_of[Trimmed(original[p].text)]);
    const int end = now[p].col + now[p].width - 1;
    screen.SetTextColour(now[p].colour);
    screen.MoveCursor(end - static_cast<int>(kUndefinedFigure.size()) + 1, now[p].row);
    screen.WriteText(PadLeft(mark, static_cast<int>(kUndefinedFigure.size())));
  }
  screen.SetTextColour(colour);
  return marked;
}

void ShowMarkedFigures(Screen& screen, const std::vector<MarkedFigure>& marked, int stage_count) {
  const std::vector<Rect> taken = TakenAreas(stage_count);
  const int colour = screen.TextColour();
  for (const MarkedFigure& m : marked) {
    std::vector<std::tuple<int, int, int>> spans;  // row, from, to
    for (int row = m.row + 1; row <= Screen::kHeight; ++row) {
      for (const auto& [from, to] : FreeSpans(screen, taken, row))
        spans.emplace_back(row, from, to);
    }
    screen.SetTextColour(m.colour);
    const int length = static_cast<int>(m.entry.size());
    int room = 0;
    bool written = false;
    for (const auto& [row, from, to] : spans) {
      room += to - from + 1;
      if (written || to - from + 1 < length) continue;
      screen.MoveCursor(from, row);
      screen.WriteText(m.entry);
      written = true;
    }
    // Longer than every free stretch: across the free stretches below, one
    // after the other, as text wraps at the end of a row. Without room for
    // all of it, none of it: a part of a figure would read as another one.
    if (written || room < length) continue;
    std::size_t next = 0;
    for (const auto& [row, from, to] : spans) {
      if (next == m.entry.size()) break;
      const std::size_t piece =
          std::min(m.entry.size() - next, static_cast<std::size_t>(to - from + 1));
      screen.MoveCursor(from, row);
      screen.WriteText(std::string_view(m.entry).substr(next, piece));
      next += piece;
    }
  }
  screen.SetTextColour(colour);
}

}  // namespace barnvent
