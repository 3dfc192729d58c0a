/*
 * Keeps a grid of coloured cells and applies text to it through a window, using a cursor stored
 * relative to that window. Text is decoded to code points, and each either acts as a control or
 * fills a cell and advances the cursor, which may wrap and scroll. Colours are stamped into cells
 * as they are written or blanked, so a later colour change leaves existing cells alone.
 */
#include "console/screen.hpp"

#include <stdexcept>

namespace barnvent {

Screen::Screen() { cells_.fill(Cell{}); }

void Screen::SetWindow(int x1, int y1, int x2, int y2) {
  if (x1 > x2 || y1 > y2 || x1 < 1 || y1 < 1 || x2 > kWidth || y2 > kHeight) return;
  win_x1_ = x1;
  win_y1_ = y1;
  win_x2_ = x2;
  win_y2_ = y2;
  cursor_x_ = 1;
  cursor_y_ = 1;
}

void Screen::ClearWindow() {
  for (int row = win_y1_; row <= win_y2_; ++row) {
    for (int col = win_x1_; col <= win_x2_; ++col) At(col, row) = Cell{U' ', fg_, bg_};
  }
  cursor_x_ = 1;
  cursor_y_ = 1;
}

void Screen::ClearToLineEnd() {
  const int row = ScreenCursorY();
  for (int col = ScreenCursorX(); col <= win_x2_; ++col) At(col, row) = Cell{U' ', fg_, bg_};
}

void Screen::MoveCursor(int x, int y) {
  if (x < 1 || y < 1 || x > WindowWidth() || y > WindowHeight()) return;
  cursor_x_ = x;
  cursor_y_ = y;
}

// No decoding state survives the call, so a multi-byte character must arrive whole in one string.
// The bytes E2 95 94 give 2, then 0x95, then 0x2554.
void Screen::WriteText(std::string_view utf8) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    char32_t ch = lead;
    int extra = 0;
    if (lead >= 0xF0) {
      ch = lead & 0x07;
      extra = 3;
    } else if (lead >= 0xE0) {
      ch = lead & 0x0F;
      extra = 2;
    } else if (lead >= 0xC0) {
      ch = lead & 0x1F;
      extra = 1;
    }
    ++i;
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i) {
      ch = (ch << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    }
    WriteChar(ch);
  }
}

void Screen::WriteChar(char32_t ch) {
  switch (ch) {
    case 7:
      ++pending_bells_;
      ++total_bells_;
      return;
    case 8:
      if (cursor_x_ > 1) --cursor_x_;
      return;
    case 13:
      cursor_x_ = 1;
      return;
    case 10:
      LineFeed();
      return;
    default:
      break;
  }
  // The wrap follows at once: a character put in the window's last cell scrolls up with its row,
  // leaving the cursor at the start of a blank bottom row.
  At(ScreenCursorX(), ScreenCursorY()) = Cell{ch, fg_, bg_};
  if (cursor_x_ < WindowWidth()) {
    ++cursor_x_;
  } else {
    cursor_x_ = 1;
    LineFeed();
  }
}

// The column is kept, so a bare character 10 continues below the same position.
void Screen::LineFeed() {
  if (cursor_y_ < WindowHeight()) {
    ++cursor_y_;
  } else {
    ScrollWindowUp();
  }
}

void Screen::ScrollWindowUp() {
  // Top to bottom, so each row is read before it is overwritten. A one-row window skips this loop
  // and is only blanked.
  for (int row = win_y1_; row < win_y2_; ++row) {
    for (int col = win_x1_; col <= win_x2_; ++col) At(col, row) = At(col, row + 1);
  }
  for (int col = win_x1_; col <= win_x2_; ++col) At(col, win_y2_) = Cell{U' ', fg_, bg_};
}

// Unchecked, unlike CellAt: callers stay within the window, which SetWindow keeps on the screen.
// Cell (80, 25) is index 24 * 80 + 79 = 1999, the last.
Cell& Screen::At(int col, int row) {
  return cells_[static_cast<std::size_t>((row - 1) * kWidth + (col - 1))];
}

const Cell& Screen::CellAt(int col, int row) const {
  if (col < 1 || col > kWidth || row < 1 || row > kHeight) {
    throw std::out_of_range("cell outside the screen");
  }
  return cells_[static_cast<std::size_t>((row - 1) * kWidth + (col - 1))];
}

std::string Screen::RowText(int row) const { return TextAt(1, row, kWidth); }

// Cut off at the right edge: from column 78, a length of 10 yields three characters.
std::string Screen::TextAt(int col, int row, int length) const {
  std::string text;
  for (int c = col; c < col + length && c <= kWidth; ++c) text += EncodeUtf8(CellAt(c, row).ch);
  return text;
}

int Screen::TakeBells() {
  const int bells = pending_bells_;
  pending_bells_ = 0;
  return bells;
}

std::string EncodeUtf8(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

}  // namespace barnvent
