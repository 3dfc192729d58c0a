// How a cell of the screen model is shown on a terminal: the PC colour
// numbers turned into curses colours and colour pairs, and the characters the
// terminal can show. Plain functions, so that the translation can be checked
// without a terminal.
#ifndef BARNVENT_CONSOLE_TERMINAL_CELL_MAPPING_HPP_
#define BARNVENT_CONSOLE_TERMINAL_CELL_MAPPING_HPP_

namespace barnvent {

// The curses colour that shows PC colour `pc` (0..15): the PC palette has
// blue in bit 0 and red in bit 2, curses the reverse, so the two bits swap;
// bit 3 (bright) stays, for terminals with 16 colours.
int CursesColour(int pc);

// On a terminal with 16 or more colours: the colour pair of text colour `fg`
// (0..15) on background `bg` (0..7), 1 + bg * 16 + fg, so 1..128.
int SixteenColourPair(int fg, int bg);
inline constexpr int kSixteenColourPairs = 129;  // pairs 0..128 are needed

// On a terminal with 8 colours, where the bright text colours are the base
// colour in bold: the pair of base colour fg % 8 on `bg`, 0..63. Light grey
// on black is pair 0, the terminal's own colours.
int EightColourPair(int fg, int bg);
inline constexpr int kEightColourPairs = 64;

// The character sent for model character `ch`. With `unicode`, printable
// characters go as they are; without, the frame corners become +, the double
// lines - and |, the block characters #, and anything else beyond ASCII ?.
// A control character (below 32, 127 to 159) is never sent: ? stands in.
char32_t ShownCharacter(char32_t ch, bool unicode);

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_CELL_MAPPING_HPP_
