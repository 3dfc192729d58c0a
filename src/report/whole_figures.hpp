// Figures of the results screen that are too wide for their place: a figure
// wider than its field widens it to the right, but where that would cut it
// (at the last column, under a frame, or under a figure written after it),
// its field shows a mark instead, "*1", and the figure stands whole behind
// the same mark on a free row below, outside the boxes and the change menu.
#ifndef BARNVENT_REPORT_WHOLE_FIGURES_HPP_
#define BARNVENT_REPORT_WHOLE_FIGURES_HPP_

#include <string>
#include <vector>

#include "console/screen.hpp"
#include "data/design_data.hpp"

namespace barnvent {

// Which figure of the results screen a place holds.
enum class ResultFigure {
  kSetPoint,          // SetPoint[index], box 1
  kBalanceTemp,       // BalanceTemp[index][second], box 1
  kStageFlow,         // StageFlow[2][index], box 2
  kRangeBound,        // BalanceTemp[index][second] as a bound of a range, box 3
  kRangeProbability,  // RangeProbability[index], box 3
  kStageVer,          // StageVer[index], box 4
  kAverageFlow,       // box 5
  kOverallDuty,
  kYearlyCost,
  kAverageVer,
};

// One figure as the result boxes write it: its text in its field (widened
// when the value needs more room), the screen column and row where the field
// starts, the field's width and the figure's colour.
struct FigurePlace {
  ResultFigure figure;
  int index = 0;
  int second = 0;
  std::string text;
  int col = 0;
  int row = 0;
  int width = 0;
  int colour = 0;
};

// REQUIRES: d.HasResult.
// Every figure place of the result boxes of `d`, box by box in the order the
// boxes write them.
std::vector<FigurePlace> ResultFigurePlaces(const DesignData& d);

// True when `place`'s figure shows whole on `screen`: its text without the
// leading blanks of its field, in its colour, ending at column 79 or before.
bool ShowsWhole(const Screen& screen, const FigurePlace& place);

// REQUIRES: d.HasResult; the whole screen is the window.
// Draws the five result boxes of `d` (ShowSetPointTable, then
// ShowResultBoxes) with every figure whole or marked. Returns the marked
// figures' list entries, "*1 " and the whole figure, in the order of their
// marks, with their colours, for ShowMarkedFigures.
struct MarkedFigure {
  std::string entry;
  int colour = 0;
  int row = 0;  // the row of the figure's first place
};
std::vector<MarkedFigure> ShowResultBoxesWhole(Screen& screen, const DesignData& d);

// Writes each entry of `marked` on the first free row below its figure's row
// that has room for it: outside the boxes of a `stage_count`-stage results
// screen and the change menu's corner, on blank cells, one blank apart from
// anything else, never in column 80 of the last row. An entry too long for
// any free row is written across the free rows below one after another, as
// text wraps; an entry for which the free rows below have too little room
// is left out whole (its mark still shows that the figure is too wide).
// Leaves the window and the colours as they were.
void ShowMarkedFigures(Screen& screen, const std::vector<MarkedFigure>& marked, int stage_count);

}  // namespace barnvent

#endif  // BARNVENT_REPORT_WHOLE_FIGURES_HPP_
