// The fan catalogue listing and its editor, offered once per run before the
// fans are chosen for the stages.
#ifndef BARNVENT_SCREENS_FAN_EDITOR_HPP_
#define BARNVENT_SCREENS_FAN_EDITOR_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// Clears the whole screen (black) and opens the fan data box on screen
// columns 1 to 80, rows 1 to 23, recorded in ui.shared, its title band light
// grey. Leaves the window inside the box (columns 2 to 79, rows 5 to 23),
// light grey on black.
void OpenFanDataWindow(Ui& ui);

// The listing and its question, in the window OpenFanDataWindow left: the
// heading, the ten models' FanFlow @ FanVer at the three pressures on window
// rows 4 to 13, and on row 15 the question for a model letter a..j or n
// (either case; other keys ignored). A letter sets d.FanDataChanged, asks the
// model's three air flows and three VERs (EnterFanAirFlows, EnterFanVers) and
// lists the catalogue again; n returns, the cursor at the answer.
// REQUIRES: OpenFanDataWindow has run.
void EditFanData(Ui& ui);

// The prompts for model k (1..10) on window rows 15 to 17, then its three
// values d.FanFlow[1..3][k] (EnterFanAirFlows) or d.FanVer[1..3][k]
// (EnterFanVers) read from the keyboard line stream at column 50 of each row.
// A value of 0 or less is cleared and typed again in place without a bell; a
// token that is not a number rings it.
void EnterFanAirFlows(Ui& ui, int k);
void EnterFanVers(Ui& ui, int k);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_FAN_EDITOR_HPP_
