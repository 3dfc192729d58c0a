// The run from the first screen to the last: file names and flags, the
// introduction, loading the three data files, the first pass through every
// input screen, the first calculation and report, and the change menu.
#ifndef BARNVENT_FLOW_MAIN_SEQUENCE_HPP_
#define BARNVENT_FLOW_MAIN_SEQUENCE_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// The whole run. Returns normally after the change menu has returned (the
// program then ends with status 0); RuntimeError, Interrupted and Terminated
// pass through to main.
void RunBarnvent(Ui& ui);

// The fixed first pass through the input screens.
void EnterAllInputs(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_FLOW_MAIN_SEQUENCE_HPP_
