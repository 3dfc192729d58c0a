// Number formats on screen and in files.
//
// Real w:d: fixed notation with d decimals (no point when d is 0), rounded to
// the nearest with halves away from zero on the exact value of the double,
// right-justified in w columns, a minus sign for negative values. A value that
// needs more room takes it. Integer w: the same for an integer. Text w: a text
// padded with blanks on the left to w columns.
#ifndef BARNVENT_TEXT_NUMBER_FORMAT_HPP_
#define BARNVENT_TEXT_NUMBER_FORMAT_HPP_

#include <string>
#include <string_view>

namespace barnvent {

// REQUIRES: value is finite, 0 <= decimals <= 20.
std::string FormatReal(double value, int width, int decimals);

std::string FormatInteger(long value, int width);

std::string PadLeft(std::string_view text, int width);

// The text shown in place of a figure that has no defined value.
inline constexpr std::string_view kUndefinedFigure = "n/a";

}  // namespace barnvent

#endif  // BARNVENT_TEXT_NUMBER_FORMAT_HPP_
