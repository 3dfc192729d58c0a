// The change menu in the lower right corner of the results screen: change one
// group of inputs and see new results, as often as wanted, or quit.
#ifndef BARNVENT_FLOW_CHANGE_MENU_HPP_
#define BARNVENT_FLOW_CHANGE_MENU_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// The menu loop: DrawChangeMenu, then one key of C or Q (either case; other
// keys are ignored without a bell). Q runs the save dialogues
// (SaveChangedData) and returns, with the whole screen cleared light grey on
// black. C asks for the group (AskChangeGroup), changes it (ChangeGroup),
// calculates the season and shows the new results, and goes round again.
// Reads and writes whatever the chosen group's screens do; the keys go to
// ui.shared.LastKey as every key choice does.
// REQUIRES: the results of the current design are on the screen.
void ChangeMenu(Ui& ui);

// Draws the menu over the results without clearing anything: a double frame
// in light red on screen columns 37 to 80, rows 21 to 24, and inside it the
// first question, in red on black, on rows 22 and 23. Leaves the window at
// columns 38 to 79, rows 22 and 23, the cursor after "Quit <q>? " (screen
// column 71, row 23), where the caller waits for C or Q.
void DrawChangeMenu(Ui& ui);

// Writes the group question over the first one, in the same window and
// colour, and waits at its end (screen column 77, row 23) for B, W, F or S in
// either case. Returns the letter in upper case.
// REQUIRES: the window and colours DrawChangeMenu left.
char AskChangeGroup(Ui& ui);

// Clears the whole screen (black) and runs the screens of `group`:
// B the building parameters and their correction dialogue, W the weather
// location, F the fan stages with their set points (until two or more stages
// are chosen), S the set points. Returns with the inputs changed; the caller
// calculates and shows the results next.
// REQUIRES: group is one of B, W, F, S.
void ChangeGroup(Ui& ui, char group);

}  // namespace barnvent

#endif  // BARNVENT_FLOW_CHANGE_MENU_HPP_
