// The warning line of the results screen: the first of the season warnings
// of the design, on the last row, which the result boxes and the change menu
// leave free.
#ifndef BARNVENT_REPORT_WARNING_LINE_HPP_
#define BARNVENT_REPORT_WARNING_LINE_HPP_

#include <string>
#include <vector>

#include "calc/season_warnings.hpp"
#include "console/palette.hpp"
#include "console/screen.hpp"
#include "data/design_data.hpp"

namespace barnvent {

// Light magenta on black, as the other notices of the program.
inline constexpr int kWarningColour = kLightMagenta;
inline constexpr int kWarningRow = 25;

// The text of the warning line for `warnings` on a results screen of
// `stage_count` stages: the first warning's text, followed by " (+N more)"
// when there are N more and the line still fits the free part of the row.
// Empty when there is no warning.
std::string WarningLineText(const std::vector<SeasonWarning>& warnings, int stage_count);

// The first column of the warning line `text` on a results screen of
// `stage_count` stages: under the change menu's left edge, column 37, or as
// far to the left as a longer line needs, but never into the range box,
// which reaches the last row with six stages.
int WarningLineColumn(const std::string& text, int stage_count);

// REQUIRES: the results of `d` are on `screen` (the whole screen is the
// window).
// Writes the warning line of SeasonWarnings(d) on row 25, never in column
// 80, and leaves the window and the colours as they were. Writes nothing for
// a sound design.
void ShowWarningLine(Screen& screen, const DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_REPORT_WARNING_LINE_HPP_
