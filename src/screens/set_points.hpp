// The thermostat set points, one fewer than the stages, in rising order.
#ifndef BARNVENT_SCREENS_SET_POINTS_HPP_
#define BARNVENT_SCREENS_SET_POINTS_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void AskSetPoints(Ui& ui);

// The fan stage guidance, a key, the stage selection and the set points;
// repeated, after a notice that at least two stages are needed, until two or
// more stages are chosen. Used by the first pass and the change menu.
void ChooseStagesAndSetPoints(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_SET_POINTS_HPP_
