/*
 * Counts through index tuples like an odometer: the last position steps first and carries
 * leftwards, and the total is computed once, on construction.
 */
#include "sweep/combination_counter.hpp"

#include <limits>
#include <utility>

namespace barnvent {

CombinationCounter::CombinationCounter(std::vector<std::uint64_t> counts)
    : counts_(std::move(counts)), index_(counts_.size(), 0) {
  constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
  for (const std::uint64_t count : counts_) {
    // Dividing first detects an overflow before it can wrap; once saturated, the total stays there
    // for each further count of 1 or more.
    total_ = count != 0 && total_ > kMax / count ? kMax : total_ * count;
  }
}

bool CombinationCounter::Next(std::size_t& first_changed) {
  for (std::size_t i = index_.size(); i-- > 0;) {
    if (++index_[i] < counts_[i]) {
      first_changed = i;
      return true;
    }
    index_[i] = 0;
  }
  // Past the last combination the index stays at the last one.
  for (std::size_t i = 0; i < index_.size(); ++i) index_[i] = counts_[i] - 1;
  return false;
}

}  // namespace barnvent
