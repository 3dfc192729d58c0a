// The fan stage guidance and the stage dialogue: for stages 1 to 6 in turn,
// how many fans of each model the stage holds.
#ifndef BARNVENT_SCREENS_STAGE_SELECTION_HPP_
#define BARNVENT_SCREENS_STAGE_SELECTION_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// Clears the whole screen (black) and draws the guidance: a white double
// frame on screen columns 7 to 73, rows 2 to 23, a light grey one inside it,
// and eleven centred lines ending with "press any key to continue" on the
// window's row 17. Records columns 10 to 70 as ui.shared's box and leaves
// the window there (rows 4 to 21), the cursor after the key prompt. Reads no
// key: the caller waits for it.
void ShowStageGuidance(Ui& ui);

// The whole stage dialogue: OpenStageWindow, every FanCount and StageFlow
// cleared, ShowFanTable, then SelectStageFans for stages 1 to 6, each stage
// starting with the counts of the one before. Sets d.CurrentStage as it goes
// and d.StageCount to the last stage in which a model was picked (0 when none
// was). Ends after stage 6, with the counts of stage 6 copied to slot 7.
void SelectFanStages(Ui& ui);

// Clears the whole screen (black) and opens the stage box on screen columns 1
// to 80, rows 2 to 23, recorded in ui.shared. Leaves the window inside it
// (columns 2 to 79, rows 6 to 23).
void OpenStageWindow(Ui& ui);

// The headings and the ten models with d.FanCount[k][d.CurrentStage] and the
// catalogue values, on window rows 1 to 12 of the stage window.
// REQUIRES: the window OpenStageWindow left.
void ShowFanTable(Ui& ui);

// One stage, s = d.CurrentStage: recomputes and shows its totals on window
// row 13, then reads one character at a time from the keyboard line stream
// (into ui.shared.LastKey) at the model question until a model letter a..j or
// n comes, in either case. A letter sets d.StageCount to s, asks its count
// (AskFanNumber) and asks again; n copies the stage's counts to stage s + 1
// and returns. What follows the letter on the typed line stays for the count.
// ui.shared.SavedCursorX/Y keep the model question's answer position.
void SelectStageFans(Ui& ui);

// The count of model k (1..10) in stage d.CurrentStage: the question to the
// right of the model question on window row 15, then a 16-bit integer from
// the keyboard line stream into d.FanCount[k][s], asked again while it is
// negative or would make a stage air flow overflow (StageFlowSum not
// finite). Then shows the count on the model's row, wipes the question and
// recomputes the stage (ComputeStage).
void AskFanNumber(Ui& ui, int k);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_STAGE_SELECTION_HPP_
