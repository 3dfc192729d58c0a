// A number as its decimal text writes it, compared exactly: -5.0 equals -5
// and 0.1 is one tenth, with no binary rounding between the text and the
// comparison.
#ifndef BARNVENT_WEATHER_DECIMAL_NUMBER_HPP_
#define BARNVENT_WEATHER_DECIMAL_NUMBER_HPP_

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace barnvent {

class DecimalNumber {
 public:
  // Zero.
  DecimalNumber() = default;

  // The number `text` writes: an optional sign, one or more digits,
  // optionally a point followed by one or more digits, and optionally an
  // exponent (E or e, optional sign, one or more digits); nothing else, no
  // blanks. Nothing when `text` is not of that form.
  static std::optional<DecimalNumber> Parse(std::string_view text);

  // The shortest decimal that reads back as `value` (as std::to_chars writes
  // it), so that a bound read as -5 or 2.3 compares as -5 or 2.3.
  // REQUIRES: value is finite.
  static DecimalNumber FromDouble(double value);

  friend std::strong_ordering operator<=>(const DecimalNumber& a, const DecimalNumber& b);
  friend bool operator==(const DecimalNumber& a, const DecimalNumber& b) {
    return (a <=> b) == std::strong_ordering::equal;
  }

 private:
  // Compares the absolute values.
  static std::strong_ordering CompareMagnitude(const DecimalNumber& a, const DecimalNumber& b);

  // The value is (negative_ ? -1 : 1) * digits_ * 10^exponent_, with digits_
  // free of leading and trailing zeros; zero has no digits and is never
  // negative, so that every value has one form.
  bool negative_ = false;
  std::string digits_;
  long exponent_ = 0;
};

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_DECIMAL_NUMBER_HPP_
