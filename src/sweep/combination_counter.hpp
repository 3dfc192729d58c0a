// The combinations of a sweep: the cartesian product of the values of every
// varied input, walked in a fixed order without ever being laid out, so that
// a sweep of any size runs in constant memory.
#ifndef BARNVENT_SWEEP_COMBINATION_COUNTER_HPP_
#define BARNVENT_SWEEP_COMBINATION_COUNTER_HPP_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace barnvent {

// The combinations allowed without --max.
inline constexpr std::uint64_t kDefaultMaxCombinations = 10'000'000;

class CombinationCounter {
 public:
  // REQUIRES: every count is at least 1.
  explicit CombinationCounter(std::vector<std::uint64_t> counts);

  // The number of combinations: the product of the counts, or UINT64_MAX
  // when the product does not fit.
  std::uint64_t Total() const { return total_; }

  // The value index of every input in the current combination; all 0 for the
  // first one.
  const std::vector<std::uint64_t>& Index() const { return index_; }

  // Moves to the next combination, the last input changing fastest (as
  // nested loops with the first input outermost). Returns false after the
  // last combination. On true, `first_changed` is the first input whose index
  // changed; every input after it changed as well, none before it.
  bool Next(std::size_t& first_changed);

 private:
  std::vector<std::uint64_t> counts_;
  std::vector<std::uint64_t> index_;
  std::uint64_t total_ = 1;
};

}  // namespace barnvent

#endif  // BARNVENT_SWEEP_COMBINATION_COUNTER_HPP_
