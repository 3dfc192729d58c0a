/*
 * Formats a number without padding, then pads it to a width that leaves a leading blank.
 */
#include "data/file_field.hpp"

#include <algorithm>

#include "text/number_format.hpp"

namespace barnvent {

std::string FormatFileField(double value, int width, int decimals) {
  const std::string text = FormatReal(value, 0, decimals);
  // 10000.00 is 8 characters long, so a width of 8 becomes 9.
  return PadLeft(text, std::max(width, static_cast<int>(text.size()) + 1));
}

}  // namespace barnvent
