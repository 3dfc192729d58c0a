// The three introduction screens shown before any data file is read.
#ifndef BARNVENT_FLOW_INTRODUCTION_HPP_
#define BARNVENT_FLOW_INTRODUCTION_HPP_

#include "screens/ui.hpp"

namespace barnvent {

// The welcome, a key, the data needed, a key, then the note on the data files
// with how to answer, and a key (WaitForKey each: any key, a key without a
// character taken whole, kept in ui.shared.LastKey). Reads no file and writes
// nothing of the design record; the third screen stays on show for the
// caller, which loads the data files next.
void ShowIntroduction(Ui& ui);

// Clears screen rows 1 to 20 (black) and draws the welcome box: a light
// magenta double frame on screen columns 1 to 60, rows 1 to 12, with its six
// lines centred in white. Sets ui.shared's box to the frame; leaves the
// window at columns 1 to 61, rows 1 to 12, the cursor after "press any key to
// continue" on its row 10.
void ShowWelcome(Ui& ui);

// Draws the box of the data needed over the lower right of the welcome
// screen, without clearing: a light magenta frame on screen columns 27 to 78,
// rows 13 to 25, its nine lines centred in white. Sets the box's columns to
// the frame's (its rows stay). Leaves the window at columns 27 to 80, rows 13
// to 25, the cursor after the key prompt on its row 12.
void ShowDataNeeded(Ui& ui);

// Clears the whole screen (black) and frames, in white, the note on the data
// files on screen rows 15 to 24: five lines in light grey, two in white.
// Sets the box to the frame. Leaves the window at columns 1 to 80, rows 15 to
// 25, and the text colour white.
void ShowDataFilesNote(Ui& ui);

// Draws, above the note, a light grey frame on screen columns 10 to 69, rows
// 2 to 14, a magenta one inside it (columns 12 to 67, rows 3 to 13), and the
// five lines in white, centred in the inner frame. Leaves the window at
// columns 14 to 66, rows 4 to 14, the cursor after the key prompt on its
// row 8.
void ShowHowToAnswer(Ui& ui);

}  // namespace barnvent

#endif  // BARNVENT_FLOW_INTRODUCTION_HPP_
