// The fan catalogue listing and its editor, offered once per run before the
// fans are chosen for the stages.
#ifndef BARNVENT_SCREENS_FAN_EDITOR_HPP_
#define BARNVENT_SCREENS_FAN_EDITOR_HPP_

#include "screens/ui.hpp"

namespace barnvent {

void OpenFanDataWindow(Ui& ui);
void EditFanData(Ui& ui);
void EnterFanAirFlows(Ui& ui, int k);
void EnterFanVers(Ui& ui, int k);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_FAN_EDITOR_HPP_
