// The values a swept number takes: a list `v1,v2,...` or a range
// `from:to:step`.
//
// A range holds from, from + step, from + 2 step, ... up to `to`, and `to`
// itself when it falls on a step. Every value is worked out from its index
// alone, never by adding steps one after another, so no rounding error
// builds up: when the three numbers are decimals of up to 17 significant
// digits (the usual case, 0:1:0.1), value i is the double nearest to the
// exact decimal from + i step, and the last value of 0:1:0.1 is exactly 1.
// A range is never laid out in memory: a range of 10^15 values costs the same
// as one of 10.
#ifndef BARNVENT_SWEEP_SWEEP_VALUES_HPP_
#define BARNVENT_SWEEP_SWEEP_VALUES_HPP_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace barnvent {

// A NAME or VALUES that cannot be used; what() says why, in one line, naming
// the offending text. The sweep command answers it with status 64 before it
// evaluates anything.
class SweepUsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SweepValues {
 public:
  // Parses `text`: numbers separated by commas, or three numbers separated
  // by colons. Every number is a real of the shared number syntax.
  // Throws SweepUsageError for an empty list entry, a malformed number, a
  // range without exactly three parts, a step of 0 or less, or a `to` below
  // `from` (the step never reaches it).
  static SweepValues Parse(std::string_view text);

  // How many values; at least 1.
  std::uint64_t Count() const { return count_; }
  // REQUIRES: i < Count().
  double At(std::uint64_t i) const;
  // True when every value is a whole number (checked without laying the
  // values out).
  bool AllWhole() const;

 private:
  SweepValues() = default;

  std::vector<double> list_;  // a list, or empty for a range
  std::uint64_t count_ = 0;
  // A range. With an exact decimal form, value i is (first_ + i step_) scaled
  // by 10^exponent_, computed in integers and converted once.
  bool exact_ = false;
  std::int64_t first_ = 0;
  std::int64_t step_ = 0;
  int exponent_ = 0;
  // Without one (too many digits): from_ + i * stepd_, and the last value is
  // to_ when it falls on a step.
  double from_ = 0.0;
  double stepd_ = 0.0;
  double to_ = 0.0;
  bool ends_on_to_ = false;
};

}  // namespace barnvent

#endif  // BARNVENT_SWEEP_SWEEP_VALUES_HPP_
