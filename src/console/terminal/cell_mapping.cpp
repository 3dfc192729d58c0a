#include "console/terminal/cell_mapping.hpp"

#include "console/screen.hpp"

namespace barnvent {

int CursesColour(int pc) { return (pc & 0b1010) | ((pc & 1) << 2) | ((pc >> 2) & 1); }

int SixteenColourPair(int fg, int bg) { return 1 + (bg & 7) * 16 + (fg & 15); }

int EightColourPair(int fg, int bg) {
  // XOR with 7 puts light grey on black (the usual default) at pair 0, which
  // curses cannot redefine, and keeps the other 63 pairs distinct.
  return (bg & 7) * 8 + ((fg & 7) ^ 7);
}

char32_t ShownCharacter(char32_t ch, bool unicode) {
  if (ch < 32 || (ch >= 127 && ch < 160)) return U'?';
  if (unicode || ch < 127) return ch;
  switch (ch) {
    case kFrameTopLeft:
    case kFrameTopRight:
    case kFrameBottomLeft:
    case kFrameBottomRight:
      return U'+';
    case kFrameHorizontal:
      return U'-';
    case kFrameVertical:
      return U'|';
    case kUpperHalfBlock:
    case kLowerHalfBlock:
    case kFullBlock:
      return U'#';
    default:
      return U'?';
  }
}

}  // namespace barnvent
