// The drawing operations that every screen shares: clearing the whole screen,
// double frames, titled boxes, centred text and text at a place.
#ifndef BARNVENT_CONSOLE_DRAWING_HPP_
#define BARNVENT_CONSOLE_DRAWING_HPP_

#include <string_view>

#include "console/console_state.hpp"
#include "console/rect.hpp"
#include "console/screen.hpp"

namespace barnvent {

// Makes `window` (screen coordinates) the window, as Screen::SetWindow does.
void SetWindow(Screen& screen, const Rect& window);

// Makes the whole screen the window and clears it: every cell blank on
// `back_colour`, in the current text colour. The background stays
// `back_colour`; the cursor is at (1, 1).
void ClearWholeScreen(Screen& screen, int back_colour);

// Writes `text` from window position (x, y) in the current colours, with the
// wrap and scroll of Screen::WriteText; the cursor ends after it.
void WriteAt(Screen& screen, int x, int y, std::string_view text);

// A frame of double lines with window-relative corners, in the current
// colours. The inside is not touched; the cursor ends at the bottom-right
// corner. The caller keeps that corner off the window's bottom-right cell.
void DrawDoubleFrame(Screen& screen, const Rect& frame);

// The three colours of a titled box: its block frame, the title band (the
// background of rows 2 and 3, and later the body's text colour) and the body's
// background (also the colour of the title's text).
struct BoxColours {
  int frame = 0;
  int band = 0;
  int body = 0;
};

// A box with a title band and a frame of block characters, at screen
// coordinates. On return the inside of the box is the window, the background
// is colours.body and the text colour colours.band. Row box.y2 is never
// touched.
void OpenTitledBox(Screen& screen, const Rect& box, const BoxColours& colours,
                   std::string_view title);

// OpenTitledBox after recording the box in `shared`: its corners in BoxX1 to
// BoxY2 and the title in WindowTitle, as every screen does before it draws.
void OpenTitledBox(Screen& screen, ConsoleShared& shared, const Rect& box,
                   const BoxColours& colours, std::string_view title);

// Writes `text` on window row `row`, centred between shared.BoxX1 and
// shared.BoxX2, in the current colours; trailing blanks count.
void WriteCentred(Screen& screen, const ConsoleShared& shared, std::string_view text, int row);

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_DRAWING_HPP_
