// Building parameters and the herd's sensible heat production: the four entry
// windows at the top of the screen, the coefficient window and the correction
// dialogue on rows 22 to 25.
//
// Each entry reads numbers from the keyboard line stream (ReadCheckedReal: a
// token that is not a number rings the bell and is typed again in place) and
// leaves what the line holds after it for the next read.
#ifndef BARNVENT_SCREENS_BUILDING_PARAMS_HPP_
#define BARNVENT_SCREENS_BUILDING_PARAMS_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// Clears screen rows 22 to 25 (black) and draws the magenta notice "You will
// have a chance to change your data" on columns 15 to 65, rows 22 to 24.
// Records the notice as ui.shared's box. The notice has no body rows, so the
// window is left at its title band (screen columns 15 to 65, rows 23 and 24),
// the colours magenta on black; the next screen sets its own.
void ShowChangeNotice(Ui& ui);

// The entry windows, each a titled box 18 columns wide on screen rows 1 to 7
// that is recorded as ui.shared's box, with two centred labels and the input
// on the box's row 2. A number out of range rings the bell and the input
// field is cleared for the next; the field keeps the refused value until an
// accepted one replaces it. Each leaves its window, colours and the cursor
// after the echo of the accepted entry.
//   AskElevation: d.Elevation, -500 to MaxElevation() m, columns 2 to 19.
//   AskUA: d.UA, above 0, columns 22 to 39.
//   AskFP: d.FP, 0 or more, columns 42 to 59.
//   AskElectricityCost: d.ElectricityCost, above 0, columns 62 to 79.
void AskElevation(Ui& ui);
void AskUA(Ui& ui);
void AskFP(Ui& ui);
void AskElectricityCost(Ui& ui);

// The coefficient window on screen columns 2 to 79, rows 10 to 19: reads
// d.HeatCoefA, HeatCoefB and HeatCoefC, any number each, after their prompts
// on the window's rows 1, 3 and 5. Records the box in ui.shared.
void AskHeatCoefficients(Ui& ui);

// The correction dialogue on rows 22 to 25: the letter question (E, U, F, C
// or N in either case, other keys ignored); a letter shows the change notice
// and asks that one entry again, then the question returns. N asks whether to
// change the heat coefficients (Y or N); Y shows the notice and asks them
// again, then the letter question returns; N returns, with the question on
// the screen and the cursor after it. Keys go to ui.shared.LastKey.
void ChangeBuildingParams(Ui& ui);

// The building sequence of the first pass and of the change menu alike: the
// four entry windows, the coefficients and the correction dialogue, in this
// order. The caller clears the screen first (and in the first pass shows the
// change notice).
void EnterBuildingParams(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_BUILDING_PARAMS_HPP_
