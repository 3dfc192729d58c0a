// Where the boxes of the results screen stand and what each of their colours
// is for, for a design of n stages (n - 1 set points, 2n - 1 ranges): the one
// home of the layout that the boxes draw and that the figures too wide for
// their place are laid out around.
#ifndef BARNVENT_REPORT_RESULTS_LAYOUT_HPP_
#define BARNVENT_REPORT_RESULTS_LAYOUT_HPP_

#include <optional>
#include <string>

#include "console/palette.hpp"
#include "console/rect.hpp"

namespace barnvent {

// What each colour of the results screen is for.
inline constexpr int kResultsBackground = kBlack;
inline constexpr int kSetPointColour = kLightCyan;    // box 1: title, set points and frame
inline constexpr int kBalanceColour = kLightGrey;     // box 1 and box 3: balance temperatures
inline constexpr int kLabelColour = kLightGrey;       // headings of boxes 2 and 3, box 4's VERs
inline constexpr int kFigureColour = kWhite;          // box 2's flows, box 4's heading, box 5
inline constexpr int kGreyFrameColour = kLightGrey;   // the frames of boxes 2 and 3
inline constexpr int kVerFrameColour = kWhite;        // the frame of box 4
inline constexpr int kProbabilityColour = kCyan;      // box 3's probabilities
inline constexpr int kSummaryFrameColour = kMagenta;  // the frame of box 5, and the colour left

// The frames of the five boxes, in screen coordinates.
inline Rect SetPointFrame(int n) { return {.x1 = 49 - 8 * n, .y1 = 7 - n, .x2 = 61, .y2 = 9}; }
inline Rect StageFlowFrame(int n) { return {.x1 = 63, .y1 = 7 - n, .x2 = 80, .y2 = 10}; }
inline Rect RangeFrame(int n) { return {.x1 = 1, .y1 = 10, .x2 = 35, .y2 = 13 + 2 * n}; }
inline Rect StageVerFrame(int n) { return {.x1 = 63, .y1 = 11, .x2 = 80, .y2 = 14 + n}; }
inline constexpr Rect kSummaryFrame{.x1 = 37, .y1 = 10, .x2 = 61, .y2 = 20};
// The frame the change menu draws over the lower right corner.
inline constexpr Rect kChangeMenuFrame{.x1 = 37, .y1 = 21, .x2 = 80, .y2 = 24};

// The column where the figures of boxes 2 and 4 stand ("  1 :     2.98"),
// the column of box 3's probabilities, the row of its range 1, and the
// column of box 5's texts.
inline constexpr int kStageBoxText = 64;
inline constexpr int kProbabilityColumn = 24;
inline constexpr int kFirstRangeRow = 14;
inline constexpr int kSummaryText = 39;

// A figure as Real w:d, or "n/a" in the same field when it has no value.
// Nothing that is not a finite number reaches the screen.
std::string Figure(std::optional<double> value, int width, int decimals);

}  // namespace barnvent

#endif  // BARNVENT_REPORT_RESULTS_LAYOUT_HPP_
