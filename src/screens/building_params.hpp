// Building parameters and the herd's sensible heat production: the four entry
// windows at the top of the screen, the coefficient window and the correction
// dialogue on rows 22 to 25.
#ifndef BARNVENT_SCREENS_BUILDING_PARAMS_HPP_
#define BARNVENT_SCREENS_BUILDING_PARAMS_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void ShowChangeNotice(Ui& ui, int x1, int y1, int x2, int y2);
void AskElevation(Ui& ui);
void AskUA(Ui& ui);
void AskFP(Ui& ui);
void AskElectricityCost(Ui& ui);
void AskHeatCoefficients(Ui& ui);
void ChangeBuildingParams(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_BUILDING_PARAMS_HPP_
