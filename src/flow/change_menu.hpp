// The change menu in the lower right corner of the results screen: change one
// group of inputs and see new results, as often as wanted, or quit.
#ifndef BARNVENT_FLOW_CHANGE_MENU_HPP_
#define BARNVENT_FLOW_CHANGE_MENU_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// Returns after the user quit and the save dialogues ran.
void ChangeMenu(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_FLOW_CHANGE_MENU_HPP_
