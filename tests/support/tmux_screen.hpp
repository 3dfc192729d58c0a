// The screen as the terminal shows it, read back from tmux: the characters
// and colours of every cell, parsed from `capture-pane -p -e -N`, and the
// cursor. Colours are given as PC colour numbers (0 black, 1 blue, 4 red,
// ...), so that tests compare them with the numbers the program uses.
#ifndef BARNVENT_TESTS_SUPPORT_TMUX_SCREEN_HPP_
#define BARNVENT_TESTS_SUPPORT_TMUX_SCREEN_HPP_

#include <string>
#include <string_view>
#include <vector>

namespace barnvent::testing {

// The terminal's own colour (SGR 39 or 49), and the colour of cells that the
// capture does not report (blanks that were cleared rather than written).
inline constexpr int kDefaultColour = -1;

struct ShownCell {
  char32_t ch = U' ';
  int fg = kDefaultColour;  // 0..15; a bold base colour counts as its bright one
  int bg = kDefaultColour;  // 0..7 (8..15 only if the terminal was sent one)
  bool bold = false;
  bool reverse = false;
};

class ShownScreen {
 public:
  ShownScreen() = default;
  // REQUIRES: width, height > 0. `capture` is the output of capture-pane
  // with -p -e -N; cursor_x, cursor_y are tmux's 0-based cursor position.
  ShownScreen(std::string_view capture, int width, int height, int cursor_x, int cursor_y);

  int width() const { return width_; }
  int height() const { return height_; }
  // The cursor, from 1.
  int CursorColumn() const { return cursor_x_; }
  int CursorRow() const { return cursor_y_; }

  // REQUIRES: 1 <= col <= width(), 1 <= row <= height().
  const ShownCell& CellAt(int col, int row) const;
  // The characters of `row` from `col`, `length` of them (to the right edge
  // when length is -1), as UTF-8.
  std::string TextAt(int col, int row, int length = -1) const;
  std::string RowText(int row) const { return TextAt(1, row); }
  // Whether some row holds `text`.
  bool Contains(std::string_view text) const;
  // Whether every cell is a blank.
  bool Blank() const;
  // The rows of text, one per line, for failure messages.
  std::string Dump() const;

  bool operator==(const ShownScreen& other) const;

 private:
  int width_ = 0;
  int height_ = 0;
  int cursor_x_ = 1;
  int cursor_y_ = 1;
  std::vector<ShownCell> cells_;
};

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_TMUX_SCREEN_HPP_
