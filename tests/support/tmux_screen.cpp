/*
 * Turns a tmux capture into a grid of cells and answers questions about it. The constructor reads
 * the capture once, left to right: colour sequences go through ApplySgr into a Pen, and characters
 * are decoded by DecodeOne and stored with the pen's state at that moment. Row queries reach the
 * cells through TextAt and CellAt, which count from 1, while cells_ is a flat row-by-row array.
 */
#include "support/tmux_screen.hpp"

#include <cstdlib>

#include "console/screen.hpp"

namespace barnvent::testing {
namespace {

// An ANSI colour number (1 red, 4 blue, ...) as the PC number of the same
// colour (4 red, 1 blue, ...).
constexpr int kPcOfAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// The SGR state while a capture is read.
struct Pen {
  int fg = kDefaultColour;  // PC number, bright included
  int bg = kDefaultColour;
  bool bold = false;
  bool reverse = false;
  // Worked out when a cell is written, so bold and colour may arrive in either order and code 22
  // brings the base colour back. Bold blue (1) shows as 9; the default -1 stays.
  int ShownFg() const { return (bold && fg >= 0 && fg < 8) ? fg + 8 : fg; }
};

int PcOfIndexed(int n) {
  if (n < 8) return kPcOfAnsi[n];
  if (n < 16) return kPcOfAnsi[n - 8] + 8;
  return n;  // beyond the 16 colours: kept as is, never equal to a PC number
}

void ApplySgr(std::string_view params, Pen& pen) {
  std::vector<int> codes;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = params.find_first_of(";:", start);
    const std::string_view part =
        params.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // An empty part counts as 0, so a bare ESC[m resets the pen.
    codes.push_back(part.empty() ? 0 : std::atoi(std::string(part).c_str()));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int c = codes[i];
    if (c == 0) {
      pen = Pen{};
    } else if (c == 1) {
      pen.bold = true;
    } else if (c == 22) {
      pen.bold = false;
    } else if (c == 7) {
      pen.reverse = true;
    } else if (c == 27) {
      pen.reverse = false;
    } else if (c >= 30 && c <= 37) {
      pen.fg = kPcOfAnsi[c - 30];
    } else if (c == 39) {
      pen.fg = kDefaultColour;
    } else if (c >= 40 && c <= 47) {
      pen.bg = kPcOfAnsi[c - 40];
    } else if (c == 49) {
      pen.bg = kDefaultColour;
    } else if (c >= 90 && c <= 97) {
      pen.fg = kPcOfAnsi[c - 90] + 8;
    } else if (c >= 100 && c <= 107) {
      pen.bg = kPcOfAnsi[c - 100] + 8;
    } else if ((c == 38 || c == 48) && i + 2 < codes.size() && codes[i + 1] == 5) {
      (c == 38 ? pen.fg : pen.bg) = PcOfIndexed(codes[i + 2]);
      // Skips the arguments, which would otherwise be read as codes themselves. 38;5;9 gives
      // kPcOfAnsi[1] + 8 = 12.
      i += 2;
    } else if ((c == 38 || c == 48) && i + 4 < codes.size() && codes[i + 1] == 2) {
      (c == 38 ? pen.fg : pen.bg) = 1000;  // a direct colour: no PC number
      i += 4;
    }
  }
}

// Reads the UTF-8 character at i, which must be inside text, and leaves i just after it. Each
// continuation byte adds six bits: E2 94 80 gives 0x2, 0x94, then 0x2500. The end of the text cuts
// a sequence short.
char32_t DecodeOne(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  int extra = 0;
  char32_t ch = lead;
  if (lead >= 0xF0) {
    extra = 3;
    ch = lead & 0x07;
  } else if (lead >= 0xE0) {
    extra = 2;
    ch = lead & 0x0F;
  } else if (lead >= 0xC0) {
    extra = 1;
    ch = lead & 0x1F;
  }
  ++i;
  for (int k = 0; k < extra && i < text.size(); ++k, ++i) {
    ch = (ch << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return ch;
}

}  // namespace

ShownScreen::ShownScreen(std::string_view capture, int width, int height, int cursor_x,
                         int cursor_y)
    : width_(width),
      height_(height),
      cursor_x_(cursor_x + 1),
      cursor_y_(cursor_y + 1),
      cells_(static_cast<std::size_t>(width * height)) {
  // The pen carries over from one line to the next: tmux sends a change of
  // colour only where the colour changes.
  Pen pen;
  int row = 0;
  int col = 0;
  std::size_t i = 0;
  while (i < capture.size() && row < height_) {
    const char c = capture[i];
    if (c == '\n') {
      ++row;
      col = 0;
      ++i;
      continue;
    }
    if (c == '\x1b' && i + 1 < capture.size() && capture[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < capture.size() && !(capture[end] >= 0x40 && capture[end] <= 0x7E)) ++end;
      if (end < capture.size() && capture[end] == 'm') {
        ApplySgr(capture.substr(i + 2, end - i - 2), pen);
      }
      // With no final byte, end is capture.size(), so this ends the loop. Sequences not ending in
      // m leave the pen alone.
      i = end + 1;
      continue;
    }
    const char32_t ch = DecodeOne(capture, i);
    // Characters past the right edge are dropped, not wrapped.
    if (col < width_) {
      ShownCell& cell = cells_[static_cast<std::size_t>(row * width_ + col)];
      cell.ch = ch;
      cell.fg = pen.ShownFg();
      cell.bg = pen.bg;
      cell.bold = pen.bold;
      cell.reverse = pen.reverse;
    }
    ++col;
  }
}

const ShownCell& ShownScreen::CellAt(int col, int row) const {
  return cells_.at(static_cast<std::size_t>((row - 1) * width_ + (col - 1)));
}

std::string ShownScreen::TextAt(int col, int row, int length) const {
  std::string out;
  // The loop below also stops at the right edge: column 78, length 5 on 80 columns gives three
  // characters.
  const int last = length < 0 ? width_ : col + length - 1;
  for (int x = col; x <= last && x <= width_; ++x) out += EncodeUtf8(CellAt(x, row).ch);
  return out;
}

bool ShownScreen::Contains(std::string_view text) const {
  for (int row = 1; row <= height_; ++row) {
    // Rows are searched one at a time, so text that runs over a row's end is not found.
    if (RowText(row).find(text) != std::string::npos) return true;
  }
  return false;
}

bool ShownScreen::Blank() const {
  for (const ShownCell& cell : cells_) {
    // Only the character counts: a space on a coloured background is still blank.
    if (cell.ch != U' ') return false;
  }
  return true;
}

std::string ShownScreen::Dump() const {
  std::string out;
  for (int row = 1; row <= height_; ++row) out += RowText(row) + "|\n";
  return out;
}

bool ShownScreen::operator==(const ShownScreen& other) const {
  // Equal sizes also mean equally many cells, which keeps the index into other.cells_ in range
  // below.
  if (width_ != other.width_ || height_ != other.height_ || cursor_x_ != other.cursor_x_ ||
      cursor_y_ != other.cursor_y_) {
    return false;
  }
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    const ShownCell& a = cells_[i];
    const ShownCell& b = other.cells_[i];
    if (a.ch != b.ch || a.fg != b.fg || a.bg != b.bg || a.bold != b.bold || a.reverse != b.reverse)
      return false;
  }
  return true;
}

}  // namespace barnvent::testing
