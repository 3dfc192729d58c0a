// The end-of-run offers to save the fan catalogue and the own-location hours
// when they were changed; nothing is saved without a Y.
#ifndef BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_
#define BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void SaveChangedData(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_SAVE_DIALOGUE_HPP_
