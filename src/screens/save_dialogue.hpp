// The end-of-run offers to save the fan catalogue and the own-location hours
// when they were changed; nothing is saved without a Y.
#ifndef BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_
#define BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_

#include <string>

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

// The colours of one save question: the cleared screen, its frame, its text.
struct SaveQuestionColours {
  int background;
  int frame;
  int text;
};

// One end-of-run save question, drawn as every one of them is: the whole
// screen cleared in `colours.background`, the double frame (5, 8)-(75, 13) in
// `colours.frame`, `first_line` and `second_line` in `colours.text` from
// column 8 of rows 10 and 11; then waits for Y or N at the end of the second
// line (AskYesNo, the key into ui.shared.LastKey). Returns true for Y. Leaves
// the screen as drawn and the cursor at the answer; saving is the caller's.
bool AskSaveQuestion(Ui& ui, const SaveQuestionColours& colours, const std::string& first_line,
                     const std::string& second_line);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_
