#include "text/number_token.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace barnvent {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Advances `i` over one or more digits; false when there is none.
bool SkipDigits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i > start;
}

}  // namespace

std::optional<double> ParseReal(std::string_view token) {
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  if (!SkipDigits(token, i)) return std::nullopt;
  if (i < token.size() && token[i] == '.') {
    ++i;
    if (!SkipDigits(token, i)) return std::nullopt;
  }
  if (i < token.size() && (token[i] == 'E' || token[i] == 'e')) {
    ++i;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
    if (!SkipDigits(token, i)) return std::nullopt;
  }
  if (i != token.size()) return std::nullopt;

  // from_chars takes no leading '+'; the syntax is already checked above.
  std::string_view body = token;
  if (body.front() == '+') body.remove_prefix(1);
  double value = 0.0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Underflow to zero or a subnormal is a fine value; overflow is not.
    const std::string copy(body);
    const double v = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  }
  if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<std::int16_t> ParseInteger(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  if (!SkipDigits(token, i) || i != token.size()) return std::nullopt;
  long value = 0;
  for (std::size_t k = token[0] == '+' || token[0] == '-' ? 1 : 0; k < token.size(); ++k) {
    value = value * 10 + (token[k] - '0');
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value < -32768 || value > 32767) return std::nullopt;
  return static_cast<std::int16_t>(value);
}

}  // namespace barnvent
