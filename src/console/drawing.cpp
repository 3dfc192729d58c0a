#include "console/drawing.hpp"

namespace barnvent {
namespace {

void Put(Screen& screen, int x, int y, char32_t ch) {
  screen.MoveCursor(x, y);
  screen.WriteChar(ch);
}

}  // namespace

void DrawDoubleFrame(Screen& screen, int x1, int y1, int x2, int y2) {
  // The order of writes matters: a corner in the window's last column moves
  // the cursor to the next row, and the next write repositions it.
  Put(screen, x1, y1, kFrameTopLeft);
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

void OpenTitledBox(Screen& screen, int x1, int y1, int x2, int y2, int frame_colour,
                   int band_colour, int body_colour, std::string_view title) {
  screen.SetBackColour(0);
  screen.SetWindow(x1, y1, x2, y2 - 1);
  screen.ClearWindow();
  screen.SetWindow(x1, y1 + 1, x2, y1 + 2);
  screen.SetBackColour(band_colour);
  screen.ClearWindow();
  screen.SetWindow(x1, y1 + 3, x2, y2 - 1);
  screen.SetBackColour(body_colour);
  screen.ClearWindow();

  screen.SetWindow(x1, y1, x2, y2);
  screen.SetTextColour(frame_colour);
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
  screen.MoveCursor((x2 - x1 - static_cast<int>(title.size())) / 2 + 2, 1);
  screen.WriteText(title);

  screen.SetWindow(x1 + 1, y1 + 4, x2 - 1, y2 - 1);
  screen.SetBackColour(body_colour);
  screen.SetTextColour(band_colour);
}

void OpenTitledBox(Screen& screen, ConsoleShared& box, int x1, int y1, int x2, int y2,
                   int frame_colour, int band_colour, int body_colour, std::string_view title) {
  box.BoxX1 = x1;
  box.BoxY1 = y1;
  box.BoxX2 = x2;
  box.BoxY2 = y2;
  box.WindowTitle = title;
  OpenTitledBox(screen, x1, y1, x2, y2, frame_colour, band_colour, body_colour, box.WindowTitle);
}

void WriteCentred(Screen& screen, const ConsoleShared& box, std::string_view text, int row) {
  const int column = (box.BoxX2 - box.BoxX1 - static_cast<int>(text.size()) + 2) / 2;
  screen.MoveCursor(column, row);
  screen.WriteText(text);
}

}  // namespace barnvent
