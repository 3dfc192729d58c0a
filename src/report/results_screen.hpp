// The results screen: five framed boxes of set points with balance
// temperatures, stage air flows, range probabilities, stage VERs and the four
// summary figures. Every function here only reads the design record, reads no
// key and draws on the screen model only; the caller shows it with the next
// key wait. A figure without a finite value is written as "n/a" in its field,
// and no text passes screen column 79, so the report never wraps or scrolls.
#ifndef BARNVENT_REPORT_RESULTS_SCREEN_HPP_
#define BARNVENT_REPORT_RESULTS_SCREEN_HPP_

#include "console/screen.hpp"
#include "data/design_data.hpp"

namespace barnvent {

// The whole results screen: with d.HasResult, the set point table, the four
// result boxes and the warning line (report/warning_line.hpp) on a cleared
// screen; without, a framed note on a cleared
// screen that no results can be calculated. Either way the window is left the
// whole screen and the text colour magenta, as the change menu that follows
// expects.
void ShowResults(Screen& screen, const DesignData& d);

// Clears the whole screen (black) and draws box 1: "Ventilation Stages" and
// the stage numbers 1..StageCount, the set points SetPoint[1..SetPointCount]
// down the left, and beside each set point i its balance temperatures
// BalanceTemp[i][i] and BalanceTemp[i][i+1], in a double frame from column
// 49 - 8 * StageCount, row 6 - SetPointCount, to column 61, row 9. The
// window stays the whole screen.
// REQUIRES: d.HasResult.
void ShowSetPointTable(Screen& screen, const DesignData& d);

// Boxes 2 to 5 over what ShowSetPointTable drew, in this order; the text
// colour is left magenta.
// REQUIRES: d.HasResult; the window is the whole screen.
void ShowResultBoxes(Screen& screen, const DesignData& d);

// Box 2: StageFlow[2][1..StageCount], m3/s at 12.5 Pa, one stage a row, in a
// light grey frame from column 63, row 6 - SetPointCount, to column 80, row
// 10.
void ShowStageFlowBox(Screen& screen, const DesignData& d);

// Box 3: the RangeCount outdoor temperature ranges, bounded by the balance
// temperatures, with RangeProbability[1..RangeCount] in cyan from column 24,
// row 14 on, in a light grey frame from column 1, row 10, to column 35, row
// 14 + RangeCount.
void ShowRangeBox(Screen& screen, const DesignData& d);

// Box 4: StageVer[1..StageCount] one stage a row, in a white frame from column
// 63, row 11, to column 80, row 14 + StageCount.
void ShowStageVerBox(Screen& screen, const DesignData& d);

// Box 5: AverageFlow, OverallDuty, YearlyCost and AverageVer in white, in a
// magenta frame from column 37, row 10, to column 61, row 20.
void ShowSummaryBox(Screen& screen, const DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_REPORT_RESULTS_SCREEN_HPP_
