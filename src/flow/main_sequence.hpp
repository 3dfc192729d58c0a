// The run from the first screen to the last: file names and flags, the
// introduction, loading the three data files, the first pass through every
// input screen, the first calculation and report, and the change menu.
#ifndef BARNVENT_FLOW_MAIN_SEQUENCE_HPP_
#define BARNVENT_FLOW_MAIN_SEQUENCE_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// The whole run. Sets the five file names to their start values and clears
// the change flags (SetStartFileNames), clears the screen, shows the
// introduction (three keys), then reads Bin_Temp.Dat, OthrTemp.Dat and
// Fan_VER.Dat from ui.fs (LoadBinTemperatures, LoadFanData), runs the first
// pass (EnterAllInputs), calculates and shows the results, and hands over to
// the change menu. Returns after the change menu has returned, with the save
// dialogues done and the whole screen cleared light grey on black; the
// program then ends with status 0.
// RuntimeError (a data file that cannot be read or saved), Interrupted and
// Terminated (from the key wait) pass through to RunOnTerminal, which
// restores the terminal and ends the program with their status.
void RunBarnvent(Ui& ui);

// The fixed first pass through the input screens, on a cleared screen: the
// building parameters with the change notice below them, the fan catalogue
// and its editor, the fan stages and set points (until two or more stages are
// chosen), and the weather location. Writes every input field of the record
// (building, catalogue, FanCount, StageCount, SetPoint, CityIndex, BinHours of
// the own location, BinUpperBound) and FanDataChanged / TempDataChanged when
// the user edits the catalogue or the own hours. Ends with the confirmation
// of the location answered y; the caller calculates next.
// REQUIRES: the data files have been loaded into ui.d.
void EnterAllInputs(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_FLOW_MAIN_SEQUENCE_HPP_
