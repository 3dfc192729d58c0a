// The thermostat set points, one fewer than the stages, in rising order.
#ifndef BARNVENT_SCREENS_SET_POINTS_HPP_
#define BARNVENT_SCREENS_SET_POINTS_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// Clears the whole screen (black) and opens the set point box on screen
// columns 10 to 70, rows 5 to d.StageCount + 12, recorded in ui.shared; then
// reads d.SetPoint[1..StageCount-1] from the keyboard line stream, each until
// it is above the one before (SetPoint[0] is set to the floor -100 first). A
// set point that is not above rings the bell and shows "set point
// temperatures must increase" below the entries until the next accepted one.
// Then asks whether to alter the set points (Y or N, into ui.shared.LastKey):
// Y reads them all again, N returns with the question on the screen and the
// cursor at its answer.
// With fewer than two stages the save dialogues run first (SaveChangedData),
// on each pass, and no set point is read.
void AskSetPoints(Ui& ui);

// The fan stage guidance, a key, the stage selection and the set points;
// repeated until two or more stages are chosen, the guidance then saying on
// its row 24 that at least two stages are needed. Used by the first pass and
// the change menu. Writes FanCount, StageCount, StageFlow, StageVer and
// SetPoint.
void ChooseStagesAndSetPoints(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_SET_POINTS_HPP_
