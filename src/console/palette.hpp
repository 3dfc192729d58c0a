// The sixteen colours of the PC text palette, by the numbers the screen model
// keeps in its cells. Text colours are 0..15; backgrounds are 0..7, the first
// eight. Every colour the program draws with is named here; each screen says
// in its own table of colour roles what it uses which colour for.
#ifndef BARNVENT_CONSOLE_PALETTE_HPP_
#define BARNVENT_CONSOLE_PALETTE_HPP_

namespace barnvent {

enum PcColour : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kBrown = 6,
  kLightGrey = 7,
  kDarkGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kYellow = 14,
  kWhite = 15,
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_PALETTE_HPP_
