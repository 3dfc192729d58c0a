// The drawing operations that every screen shares: double frames, titled
// boxes and centred text.
#ifndef BARNVENT_CONSOLE_DRAWING_HPP_
#define BARNVENT_CONSOLE_DRAWING_HPP_

#include <string_view>

#include "console/screen.hpp"
#include "data/design_data.hpp"

namespace barnvent {

// A frame of double lines with window-relative corners, in the current
// colours. The inside is not touched; the cursor ends at (x2, y2). The caller
// keeps the frame's bottom-right corner off the window's bottom-right cell.
void DrawDoubleFrame(Screen& screen, int x1, int y1, int x2, int y2);

// A box with a title band and a frame of block characters, at screen
// coordinates. On return the inside of the box is the window, the background
// is body_colour and the text colour band_colour. Row y2 is never touched.
void OpenTitledBox(Screen& screen, int x1, int y1, int x2, int y2, int frame_colour,
                   int band_colour, int body_colour, std::string_view title);

// OpenTitledBox after recording the box in `box`: its corners in BoxX1 to
// BoxY2 and the title in WindowTitle, as every screen does before it draws.
void OpenTitledBox(Screen& screen, ConsoleShared& box, int x1, int y1, int x2, int y2,
                   int frame_colour, int band_colour, int body_colour, std::string_view title);

// Writes `text` on window row `row`, centred between box.BoxX1 and box.BoxX2,
// in the current colours; trailing blanks count.
void WriteCentred(Screen& screen, const ConsoleShared& box, std::string_view text, int row);

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_DRAWING_HPP_
