/*
 * Parses the values of one varied input, either a comma list or a range from:to:step, and hands
 * them out by index. A list is stored as it is, while a range keeps only its start, step and
 * count, so its length costs no memory. Parse prefers to hold a range as scaled integers, which
 * keeps decimal steps free of accumulated rounding, and falls back to floating point when the
 * numbers do not fit. At and AllWhole then follow whichever of the three forms Parse chose.
 */
#include "sweep/sweep_values.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "text/number_token.hpp"

namespace barnvent {

namespace {

// A real token as a decimal: mantissa * 10^exponent, when the mantissa has
// few enough digits to be held exactly.
struct Decimal {
  std::int64_t mantissa = 0;
  int exponent = 0;
};

constexpr int kMaxDigits = 17;
constexpr std::int64_t kMaxExact = std::int64_t{1} << 53;  // every integer to here is a double
constexpr int kMaxPowerOfTen = 22;                         // 10^22 is the last exact double

// Does not check the syntax itself: Parse calls it only after NumberOf has accepted the same
// token. An empty result means the number cannot be held this way, not that it is wrong.
std::optional<Decimal> DecimalOf(std::string_view token) {
  std::size_t i = 0;
  bool negative = false;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) {
    negative = token[i] == '-';
    ++i;
  }
  std::int64_t mantissa = 0;
  int digits = 0;
  int exponent = 0;
  bool in_fraction = false;
  for (; i < token.size() && token[i] != 'e' && token[i] != 'E'; ++i) {
    if (token[i] == '.') {
      in_fraction = true;
      continue;
    }
    const int digit = token[i] - '0';
    // Each digit after the point lowers the exponent, zeros included: 0.05 becomes 5 * 10^-2 and
    // 0.50 becomes 50 * 10^-2.
    if (in_fraction) --exponent;
    if (mantissa == 0 && digit == 0) continue;  // leading zeros carry no digits
    if (++digits > kMaxDigits) return std::nullopt;
    mantissa = mantissa * 10 + digit;
  }
  if (i < token.size()) {
    int written = 0;
    std::size_t j = i + 1;
    bool exponent_negative = false;
    if (token[j] == '+' || token[j] == '-') exponent_negative = token[j++] == '-';
    for (; j < token.size(); ++j) {
      written = written * 10 + (token[j] - '0');
      // Gives up long before `written` could overflow.
      if (written > 1000) return std::nullopt;
    }
    exponent += exponent_negative ? -written : written;
  }
  return Decimal{negative ? -mantissa : mantissa, exponent};
}

// `value` * 10^power, when it stays within the exact integers.
std::optional<std::int64_t> Scaled(std::int64_t value, int power) {
  for (int p = 0; p < power; ++p) {
    // Tested before multiplying, so the product cannot leave the exact range or overflow.
    if (value > kMaxExact / 10 || value < -kMaxExact / 10) return std::nullopt;
    value *= 10;
  }
  if (value > kMaxExact || value < -kMaxExact) return std::nullopt;
  return value;
}

// Exact for powers up to kMaxPowerOfTen, because each intermediate product is an exact double too.
double PowerOfTen(int power) {
  double result = 1.0;
  for (int p = 0; p < power; ++p) result *= 10.0;
  return result;
}

double NumberOf(std::string_view token, std::string_view values) {
  const std::optional<double> value = ParseReal(token);
  if (!value) {
    throw SweepUsageError("'" + std::string(token) + "' in '" + std::string(values) +
                          "' is not a number");
  }
  return *value;
}

// Returns at least one part even for an empty text, so a parsed list is never empty; At and
// AllWhole rely on that to tell a list from a range.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

SweepValues SweepValues::Parse(std::string_view text) {
  SweepValues values;
  const std::string quoted = "'" + std::string(text) + "'";
  if (text.find(':') == std::string_view::npos) {
    for (const std::string_view part : Split(text, ',')) {
      if (part.empty()) throw SweepUsageError(quoted + " has an empty value");
      values.list_.push_back(NumberOf(part, text));
    }
    values.count_ = values.list_.size();
    return values;
  }

  const std::vector<std::string_view> parts = Split(text, ':');
  if (parts.size() != 3) {
    throw SweepUsageError(quoted + " is not a range from:to:step");
  }
  const double from = NumberOf(parts[0], text);
  const double to = NumberOf(parts[1], text);
  const double step = NumberOf(parts[2], text);
  // Written as a negation so that NaN is refused as well.
  if (!(step > 0.0)) throw SweepUsageError(quoted + " has a step of 0 or less");
  if (to < from) throw SweepUsageError(quoted + " never reaches its end: it lies below its start");

  const std::optional<Decimal> f = DecimalOf(parts[0]);
  const std::optional<Decimal> t = DecimalOf(parts[1]);
  const std::optional<Decimal> s = DecimalOf(parts[2]);
  if (f && t && s) {
    // The smallest exponent makes all three whole: 0:1:0.1 gives exponent -1, first 0, last 10 and
    // stride 1, hence 11 values.
    const int exponent = std::min({f->exponent, t->exponent, s->exponent});
    const auto first = Scaled(f->mantissa, f->exponent - exponent);
    const auto last = Scaled(t->mantissa, t->exponent - exponent);
    const auto stride = Scaled(s->mantissa, s->exponent - exponent);
    if (first && last && stride && *stride > 0 && exponent >= -kMaxPowerOfTen &&
        exponent <= kMaxPowerOfTen) {
      values.exact_ = true;
      values.first_ = *first;
      values.step_ = *stride;
      values.exponent_ = exponent;
      // The division drops a remainder, so an end that is off the steps is not reached: 1:10:4
      // gives 9 / 4 + 1 = 3 values, namely 1, 5 and 9.
      values.count_ = static_cast<std::uint64_t>((*last - *first) / *stride) + 1;
      return values;
    }
  }

  // Too many digits for exact integers: steps from the start, each from its
  // index, with a small tolerance for `to` falling on a step.
  constexpr double kTolerance = 1e-9;
  const double steps = (to - from) / step;
  // The limit lies below 2^53, so every step index is still exact as a double and the count fits
  // its type.
  if (!std::isfinite(steps) || steps >= 9.0e15) {
    throw SweepUsageError(quoted + " has too many steps");
  }
  const double nearest = std::round(steps);
  // Rounding may put the quotient just under a whole number, and a plain floor would then lose the
  // last value.
  values.ends_on_to_ = std::fabs(steps - nearest) <= kTolerance * std::max(1.0, nearest);
  values.count_ = static_cast<std::uint64_t>(values.ends_on_to_ ? nearest : std::floor(steps)) + 1;
  values.from_ = from;
  values.stepd_ = step;
  values.to_ = to;
  return values;
}

// REQUIRES: `i` is below the count; it is not checked.
double SweepValues::At(std::uint64_t i) const {
  if (!list_.empty()) return list_[i];
  if (exact_) {
    // The integer sum is exact, so 0:1:0.1 at index 3 gives 3 / 10, the double nearest to 0.3,
    // where 3 * 0.1 in doubles would be slightly larger.
    const auto n = static_cast<double>(first_ + static_cast<std::int64_t>(i) * step_);
    // One correctly rounded operation on exact operands gives the double
    // nearest to the decimal.
    return exponent_ >= 0 ? n * PowerOfTen(exponent_) : n / PowerOfTen(-exponent_);
  }
  // Returns the end as it was given, not a sum that may miss it by a rounding error.
  if (ends_on_to_ && i + 1 == count_) return to_;
  return from_ + static_cast<double>(i) * stepd_;
}

bool SweepValues::AllWhole() const {
  const auto whole = [](double v) { return std::floor(v) == v; };
  if (!list_.empty()) {
    for (const double v : list_) {
      if (!whole(v)) return false;
    }
    return true;
  }
  if (exact_) {
    if (exponent_ >= 0) return true;
    const auto unit = static_cast<std::int64_t>(PowerOfTen(-exponent_));
    // For 1.0:3.0:0.5 the start is 10, the step 5 and the unit 10, so the start is whole but the
    // step is not. With a single value the step is never added and does not matter.
    return first_ % unit == 0 && (count_ == 1 || step_ % unit == 0);
  }
  return whole(from_) && (count_ == 1 || whole(stepd_));
}

}  // namespace barnvent
