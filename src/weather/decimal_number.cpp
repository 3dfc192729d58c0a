#include "weather/decimal_number.hpp"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <system_error>

namespace barnvent {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this are held at it: a number that far from 1 is already
// larger or smaller than anything it is compared with here, and the sum with
// the count of fraction digits cannot overflow.
constexpr long kExponentLimit = 1'000'000'000;

}  // namespace

std::optional<DecimalNumber> DecimalNumber::Parse(std::string_view text) {
  DecimalNumber number;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    number.negative_ = text[pos] == '-';
    ++pos;
  }
  const std::size_t whole_start = pos;
  while (pos < text.size() && IsDigit(text[pos])) number.digits_ += text[pos++];
  if (pos == whole_start) return std::nullopt;
  long fraction_digits = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    const std::size_t fraction_start = pos;
    while (pos < text.size() && IsDigit(text[pos])) number.digits_ += text[pos++];
    if (pos == fraction_start) return std::nullopt;
    fraction_digits = static_cast<long>(pos - fraction_start);
  }
  long exponent = 0;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    bool exponent_negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
      exponent_negative = text[pos] == '-';
      ++pos;
    }
    const std::size_t exponent_start = pos;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos) {
      exponent = std::min(exponent * 10 + (text[pos] - '0'), kExponentLimit);
    }
    if (pos == exponent_start) return std::nullopt;
    if (exponent_negative) exponent = -exponent;
  }
  if (pos != text.size()) return std::nullopt;

  number.exponent_ = exponent - fraction_digits;
  const std::size_t first = number.digits_.find_first_not_of('0');
  if (first == std::string::npos) return DecimalNumber();
  number.digits_.erase(0, first);
  const std::size_t last = number.digits_.find_last_not_of('0');
  number.exponent_ += static_cast<long>(number.digits_.size() - last - 1);
  number.digits_.erase(last + 1);
  return number;
}

DecimalNumber DecimalNumber::FromDouble(double value) {
  char buffer[64];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  // A finite double always fits; its shortest form is of the grammar above.
  if (written.ec != std::errc()) return DecimalNumber();
  return Parse(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)))
      .value_or(DecimalNumber());
}

std::strong_ordering DecimalNumber::CompareMagnitude(const DecimalNumber& a,
                                                     const DecimalNumber& b) {
  if (a.digits_.empty() || b.digits_.empty()) return a.digits_.size() <=> b.digits_.size();
  // The place of the leading digit decides first: 10^(size + exponent) is
  // just above the number.
  const long a_top = static_cast<long>(a.digits_.size()) + a.exponent_;
  const long b_top = static_cast<long>(b.digits_.size()) + b.exponent_;
  if (a_top != b_top) return a_top <=> b_top;
  // Same leading place: the digits in order, the shorter one padded with
  // zeros (neither has trailing zeros, so the longer one is then larger).
  const std::size_t common = std::min(a.digits_.size(), b.digits_.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (a.digits_[i] != b.digits_[i]) return a.digits_[i] <=> b.digits_[i];
  }
  return a.digits_.size() <=> b.digits_.size();
}

std::strong_ordering operator<=>(const DecimalNumber& a, const DecimalNumber& b) {
  const int a_sign = a.digits_.empty() ? 0 : (a.negative_ ? -1 : 1);
  const int b_sign = b.digits_.empty() ? 0 : (b.negative_ ? -1 : 1);
  if (a_sign != b_sign) return a_sign <=> b_sign;
  const std::strong_ordering magnitude = DecimalNumber::CompareMagnitude(a, b);
  if (a_sign >= 0) return magnitude;
  // Both negative: the larger magnitude is the smaller number.
  if (magnitude == std::strong_ordering::less) return std::strong_ordering::greater;
  if (magnitude == std::strong_ordering::greater) return std::strong_ordering::less;
  return magnitude;
}

}  // namespace barnvent
