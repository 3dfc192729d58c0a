#include "text/number_format.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace barnvent {

std::string FormatReal(double value, int width, int decimals) {
  const bool negative = value < 0.0;
  const double magnitude = std::fabs(value);

  // The exact decimal expansion of the double: 1100 decimals hold every bit of
  // the smallest subnormal, so the digit after the last kept one tells exactly
  // whether the rest is at least one half. printf-style rounding would send
  // exact ties to the even neighbour instead of away from zero.
  static constexpr int kExact = 1100;
  char buffer[1500];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, kExact);
  std::string digits(buffer, result.ptr);
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = digits.substr(point + 1, static_cast<std::size_t>(decimals));
  const bool round_up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';

  std::string kept = whole + fraction;
  if (round_up) {
    int i = static_cast<int>(kept.size()) - 1;
    while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
      kept[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[static_cast<std::size_t>(i)];
    }
  }
  const std::size_t whole_len = kept.size() - static_cast<std::size_t>(decimals);
  std::string text = negative ? "-" : "";
  text += kept.substr(0, whole_len);
  if (decimals > 0) {
    text += '.';
    text += kept.substr(whole_len);
  }
  return PadLeft(text, width);
}

std::string FormatInteger(long value, int width) { return PadLeft(std::to_string(value), width); }

std::string PadLeft(std::string_view text, int width) {
  std::string out;
  if (static_cast<int>(text.size()) < width) {
    out.assign(static_cast<std::size_t>(width) - text.size(), ' ');
  }
  out += text;
  return out;
}

}  // namespace barnvent
