// The end-of-run offers to save the fan catalogue and the own-location hours
// when they were changed; nothing is saved without a Y.
#ifndef BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_
#define BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// With d.FanDataChanged, the fan question on a whole screen cleared magenta
// on black, in white, naming d.FanOutFileName; then with d.TempDataChanged,
// the temperature question on a screen cleared white on light grey, in dark
// grey, naming d.OwnTempOutFileName. Each waits for Y or N (either case,
// other keys ignored, into ui.shared.LastKey); Y saves that file into ui.fs
// (SaveFanData, SaveOwnTemperatures). The change flags stay as they were.
// Ends with the whole screen cleared light grey on black, the window the
// whole screen and the cursor at (1, 1).
// Throws RuntimeError when a save fails; it passes up to RunOnTerminal.
void SaveChangedData(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_
