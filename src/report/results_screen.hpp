// The results screen: five framed boxes of set points with balance
// temperatures, stage air flows, range probabilities, stage VERs and the four
// summary figures. It only reads the design record and reads no key.
#ifndef BARNVENT_REPORT_RESULTS_SCREEN_HPP_
#define BARNVENT_REPORT_RESULTS_SCREEN_HPP_

#include "console/screen.hpp"
#include "data/design_data.hpp"

namespace barnvent {

// REQUIRES: d.HasResult (a calculation ran on a design of 2 to 6 stages).
void ShowResults(Screen& screen, const DesignData& d);
void ShowSetPointTable(Screen& screen, const DesignData& d);
void ShowResultBoxes(Screen& screen, const DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_REPORT_RESULTS_SCREEN_HPP_
