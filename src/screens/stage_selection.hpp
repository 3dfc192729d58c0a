// The fan stage guidance and the stage dialogue: for stages 1 to 6 in turn,
// how many fans of each model the stage holds.
#ifndef BARNVENT_SCREENS_STAGE_SELECTION_HPP_
#define BARNVENT_SCREENS_STAGE_SELECTION_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void ShowStageGuidance(Ui& ui);
void SelectFanStages(Ui& ui);
void OpenStageWindow(Ui& ui);
void ShowFanTable(Ui& ui);
void SelectStageFans(Ui& ui);
void AskFanNumber(Ui& ui, int k);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_STAGE_SELECTION_HPP_
