// The thermostat set points, one fewer than the stages, in rising order.
#ifndef BARNVENT_SCREENS_SET_POINTS_HPP_
#define BARNVENT_SCREENS_SET_POINTS_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void AskSetPoints(Ui& ui);

// The fan stage guidance, a key, the stage selection and the set points;
// repeated until two or more stages are chosen, the guidance then saying on
// its row 24 that at least two stages are needed. Used by the first pass and
// the change menu.
void ChooseStagesAndSetPoints(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_SET_POINTS_HPP_
