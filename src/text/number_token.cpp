#include "text/number_token.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace barnvent {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Advances `i` over one or more digits; false when there is none.
bool SkipDigits(std::string_view s, std::size_t& i) {
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i > start;
}

// REQUIRES: `s` is a valid real token without a leading '+' whose value is
// not 0. True when its magnitude is below 1, judged from the place of its
// first digit that is not 0 and from its exponent. This is all it takes to
// tell a value too small for a double (below 1e-323) from one too large
// (above 1e308), with no second parse that would depend on the locale.
bool IsTinyMagnitude(std::string_view s) {
  std::size_t i = s.front() == '-' ? 1 : 0;
  // Before the exponent, the value lies in [10^(place-1), 10^place).
  long place = 0;
  bool seen = false;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    if (s[i] != '0') seen = true;
    if (seen) ++place;
  }
  if (i < s.size() && s[i] == '.') {
    for (++i; i < s.size() && IsDigit(s[i]); ++i) {
      if (seen) continue;
      if (s[i] == '0') {
        --place;
      } else {
        seen = true;
      }
    }
  }
  long exponent = 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    ++i;
    const bool negative = s[i] == '-';
    if (s[i] == '+' || s[i] == '-') ++i;
    // Any exponent beyond a million settles the question by itself.
    for (; i < s.size(); ++i) exponent = std::min(exponent * 10 + (s[i] - '0'), 1000000L);
    if (negative) exponent = -exponent;
  }
  return place + exponent <= 0;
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
    // The value is too small for any double but zero, or too large for any:
    // the first is a fine value, the second is not a number.
    if (!IsTinyMagnitude(body)) return std::nullopt;
    return body.front() == '-' ? -0.0 : 0.0;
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
