// A rectangle of the screen or of a window: its top-left and bottom-right
// corners, (column, row) from 1, both inside it.
#ifndef BARNVENT_CONSOLE_RECT_HPP_
#define BARNVENT_CONSOLE_RECT_HPP_

namespace barnvent {

struct Rect {
  int x1 = 1;
  int y1 = 1;
  int x2 = 1;
  int y2 = 1;

  constexpr int Width() const { return x2 - x1 + 1; }
  constexpr int Height() const { return y2 - y1 + 1; }
  constexpr bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool operator==(const Rect&) const = default;
};

// The whole 80x25 screen.
inline constexpr Rect kWholeScreen{.x1 = 1, .y1 = 1, .x2 = 80, .y2 = 25};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_RECT_HPP_
