/*
 * Draws frames, boxes and text by moving the screen's cursor, window and colours, then writing
 * characters. Those settings persist between calls, so each operation depends on the order in
 * which it makes them, and a titled box deliberately leaves its inner window and colours in force
 * for the text that follows. The box corners recorded in the shared state let later text be
 * centred without passing the box again.
 */
#include "console/drawing.hpp"

#include "console/palette.hpp"

namespace barnvent {
namespace {

void Put(Screen& screen, int x, int y, char32_t ch) {
  screen.MoveCursor(x, y);
  screen.WriteChar(ch);
}

}  // namespace

void SetWindow(Screen& screen, const Rect& window) {
  screen.SetWindow(window.x1, window.y1, window.x2, window.y2);
}

void ClearWholeScreen(Screen& screen, int back_colour) {
  // Window and background are set first because the clear acts on the current window with the
  // current background.
  SetWindow(screen, kWholeScreen);
  screen.SetBackColour(back_colour);
  screen.ClearWindow();
}

void WriteAt(Screen& screen, int x, int y, std::string_view text) {
  screen.MoveCursor(x, y);
  screen.WriteText(text);
}

void DrawDoubleFrame(Screen& screen, const Rect& frame) {
  const auto [x1, y1, x2, y2] = frame;
  // The order of writes matters: a corner in the window's last column moves
  // the cursor to the next row, and the next write repositions it.
  Put(screen, x1, y1, kFrameTopLeft);
  // No cursor move is needed: the corner just written leaves the cursor at x1 + 1, and the loop
  // ends at x2, ready for the right corner.
  for (int x = x1 + 1; x <= x2 - 1; ++x) screen.WriteChar(kFrameHorizontal);
  screen.WriteChar(kFrameTopRight);
  for (int r = y1 + 1; r <= y2 - 1; ++r) {
    Put(screen, x1, r, kFrameVertical);
    Put(screen, x2, r, kFrameVertical);
  }
  Put(screen, x1, y2, kFrameBottomLeft);
  Put(screen, x2, y2, kFrameBottomRight);
  screen.MoveCursor(x1 + 1, y2);
  for (int x = x1 + 1; x <= x2 - 1; ++x) screen.WriteChar(kFrameHorizontal);
}

void OpenTitledBox(Screen& screen, const Rect& box, const BoxColours& colours,
                   std::string_view title) {
  const auto [x1, y1, x2, y2] = box;
  const int frame_colour = colours.frame;
  const int band_colour = colours.band;
  const int body_colour = colours.body;
  screen.SetBackColour(kBlack);
  // Three clears lay down the backgrounds: black for all rows above y2, the band colour on box
  // rows 2 and 3, then the body colour from row 4 down.
  screen.SetWindow(x1, y1, x2, y2 - 1);
  screen.ClearWindow();
  screen.SetWindow(x1, y1 + 1, x2, y1 + 2);
  screen.SetBackColour(band_colour);
  screen.ClearWindow();
  screen.SetWindow(x1, y1 + 3, x2, y2 - 1);
  screen.SetBackColour(body_colour);
  screen.ClearWindow();

  // This window includes row y2, although nothing is drawn there. The frame's bottom-right block
  // therefore isn't in the window's last cell, where writing it would scroll the box.
  screen.SetWindow(x1, y1, x2, y2);
  screen.SetTextColour(frame_colour);
  // Half blocks show the frame colour in one half of a cell and the background in the other, so
  // the background is switched to match the band or the body. The last column is left to the side
  // loop below.
  for (int g = 1; g <= x2 - x1; ++g) {
    screen.SetBackColour(band_colour);
    Put(screen, g, 1, kUpperHalfBlock);
    Put(screen, g, 3, kLowerHalfBlock);
    screen.SetBackColour(body_colour);
    Put(screen, g, y2 - y1, kLowerHalfBlock);
  }
  for (int g = 1; g <= y2 - y1; ++g) {
    Put(screen, 1, g, kFullBlock);
    Put(screen, x2 - x1 + 1, g, kFullBlock);
  }
  screen.MoveCursor(1, 1);

  screen.SetTextColour(body_colour);
  screen.SetBackColour(band_colour);
  screen.SetWindow(x1, y1 + 1, x2, y1 + 2);
  // For x1 = 10, x2 = 50 and a title of 10 characters this gives (40 - 10) / 2 + 2 = 17, or screen
  // column 26.
  screen.MoveCursor((x2 - x1 - static_cast<int>(title.size())) / 2 + 2, 1);
  screen.WriteText(title);

  screen.SetWindow(x1 + 1, y1 + 4, x2 - 1, y2 - 1);
  screen.SetBackColour(body_colour);
  screen.SetTextColour(band_colour);
}

void OpenTitledBox(Screen& screen, ConsoleShared& shared, const Rect& box,
                   const BoxColours& colours, std::string_view title) {
  shared.BoxX1 = box.x1;
  shared.BoxY1 = box.y1;
  shared.BoxX2 = box.x2;
  shared.BoxY2 = box.y2;
  shared.WindowTitle = title;
  OpenTitledBox(screen, box, colours, shared.WindowTitle);
}

void WriteCentred(Screen& screen, const ConsoleShared& shared, std::string_view text, int row) {
  // Columns count from the inner window, which starts at x1 + 1. With the box at 10 to 50 and 10
  // characters, (40 - 10 + 2) / 2 = 16, again screen column 26, so text lines up under the title.
  const int column = (shared.BoxX2 - shared.BoxX1 - static_cast<int>(text.size()) + 2) / 2;
  screen.MoveCursor(column, row);
  screen.WriteText(text);
}

}  // namespace barnvent
