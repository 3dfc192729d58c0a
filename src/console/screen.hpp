// The 80x25 screen model: cells of (character, text colour, background), the
// current output window, the cursor and the current colours. All window
// semantics live here (wrap, scroll inside the window, bell, backspace,
// carriage return, line feed); the terminal backend only shows the result.
//
// Coordinates are (column, row) from 1. SetWindow takes screen coordinates;
// MoveCursor, CursorColumn and CursorRow are relative to the current window.
#ifndef BARNVENT_CONSOLE_SCREEN_HPP_
#define BARNVENT_CONSOLE_SCREEN_HPP_

#include <array>
#include <string>
#include <string_view>

namespace barnvent {

// The standard PC text palette: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8 dark grey, 9 light blue, 10 light green,
// 11 light cyan, 12 light red, 13 light magenta, 14 yellow, 15 white.
// Backgrounds use 0 to 7.
struct Cell {
  char32_t ch = U' ';
  int fg = 7;
  int bg = 0;
  bool operator==(const Cell&) const = default;
};

// The drawing characters, as the Unicode characters that show them.
inline constexpr char32_t kFrameTopLeft = U'\u2554';      // ╔
inline constexpr char32_t kFrameHorizontal = U'\u2550';   // ═
inline constexpr char32_t kFrameTopRight = U'\u2557';     // ╗
inline constexpr char32_t kFrameVertical = U'\u2551';     // ║
inline constexpr char32_t kFrameBottomLeft = U'\u255A';   // ╚
inline constexpr char32_t kFrameBottomRight = U'\u255D';  // ╝
inline constexpr char32_t kUpperHalfBlock = U'\u2580';    // ▀
inline constexpr char32_t kLowerHalfBlock = U'\u2584';    // ▄
inline constexpr char32_t kFullBlock = U'\u2588';         // █

class Screen {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 25;

  Screen();

  // Makes the rectangle the window and puts the cursor at its (1, 1). An
  // invalid rectangle (x1 > x2, y1 > y2, a coordinate below 1, x2 > 80 or
  // y2 > 25) changes nothing.
  void SetWindow(int x1, int y1, int x2, int y2);
  // Fills the window with blanks in the current background; cursor to (1, 1).
  void ClearWindow();
  // Blanks from the cursor to the window's right edge; the cursor stays.
  void ClearToLineEnd();
  // Window-relative; a position outside the window changes nothing.
  void MoveCursor(int x, int y);
  int CursorColumn() const { return cursor_x_; }
  int CursorRow() const { return cursor_y_; }
  void SetTextColour(int colour) { fg_ = colour & 15; }
  void SetBackColour(int colour) { bg_ = colour & 7; }
  int TextColour() const { return fg_; }
  int BackColour() const { return bg_; }

  // Writes UTF-8 text at the cursor in the current colours. Character 7 rings
  // the bell, 8 moves one column left (not past the window's left edge), 13
  // goes to the left edge, 10 one row down; after the right edge the cursor
  // wraps to the next row, and from the last row the window scrolls up.
  void WriteText(std::string_view utf8);
  void WriteChar(char32_t ch);

  // The current window in screen coordinates.
  int WindowLeft() const { return win_x1_; }
  int WindowTop() const { return win_y1_; }
  int WindowRight() const { return win_x2_; }
  int WindowBottom() const { return win_y2_; }
  int WindowWidth() const { return win_x2_ - win_x1_ + 1; }
  int WindowHeight() const { return win_y2_ - win_y1_ + 1; }

  // The cursor in screen coordinates.
  int ScreenCursorX() const { return win_x1_ + cursor_x_ - 1; }
  int ScreenCursorY() const { return win_y1_ + cursor_y_ - 1; }

  // REQUIRES: 1 <= col <= 80, 1 <= row <= 25 (screen coordinates).
  const Cell& CellAt(int col, int row) const;
  // The 80 characters of a screen row as UTF-8.
  std::string RowText(int row) const;
  // The characters of screen row `row` from column `col`, `length` of them.
  std::string TextAt(int col, int row, int length) const;

  // Bells rung since the last call, and since the start.
  int TakeBells();
  int PendingBells() const { return pending_bells_; }
  int TotalBells() const { return total_bells_; }

 private:
  Cell& At(int col, int row);
  void LineFeed();
  void ScrollWindowUp();

  std::array<Cell, kWidth * kHeight> cells_{};
  int win_x1_ = 1, win_y1_ = 1, win_x2_ = kWidth, win_y2_ = kHeight;
  int cursor_x_ = 1, cursor_y_ = 1;
  int fg_ = 7, bg_ = 0;
  int pending_bells_ = 0;
  int total_bells_ = 0;
};

// UTF-8 of one character.
std::string EncodeUtf8(char32_t ch);

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_SCREEN_HPP_
