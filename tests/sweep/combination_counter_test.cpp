/*
 * Checks the order in which CombinationCounter steps through a product of input sizes, which input
 * it reports as changed, when it stops, and how its total behaves on overflow.
 */
#include "sweep/combination_counter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace barnvent {
namespace {

TEST(CombinationCounter, WalksTheProductLastInputFastest) {
  CombinationCounter counter({2, 3});
  EXPECT_EQ(counter.Total(), 6U);
  std::vector<std::vector<std::uint64_t>> seen{counter.Index()};
  std::vector<std::size_t> changed;
  // A value no input has, so an index left unset by Next() would show up in changed.
  std::size_t first = 99;
  while (counter.Next(first)) {
    seen.push_back(counter.Index());
    changed.push_back(first);
  }
  const std::vector<std::vector<std::uint64_t>> expected{{0, 0}, {0, 1}, {0, 2},
                                                         {1, 0}, {1, 1}, {1, 2}};
  EXPECT_EQ(seen, expected);
  // The third step goes from {0, 2} to {1, 0}: both inputs change, and the first of them, 0, is
  // reported.
  EXPECT_EQ(changed, (std::vector<std::size_t>{1, 1, 0, 1, 1}));
}

TEST(CombinationCounter, SingleCombinationHasNoNext) {
  CombinationCounter counter({1, 1, 1});
  std::size_t first = 0;
  EXPECT_EQ(counter.Total(), 1U);
  EXPECT_FALSE(counter.Next(first));
  // With no inputs the product is still 1, the empty combination.
  CombinationCounter none({});
  EXPECT_EQ(none.Total(), 1U);
  EXPECT_FALSE(none.Next(first));
}

TEST(CombinationCounter, TotalSaturatesInsteadOfWrapping) {
  const std::uint64_t big = std::uint64_t{1} << 40;
  EXPECT_EQ(CombinationCounter({big, big}).Total(), std::numeric_limits<std::uint64_t>::max());
  // 2^64 would wrap to 0 in plain multiplication.
  EXPECT_EQ(CombinationCounter({std::uint64_t{1} << 32, std::uint64_t{1} << 32}).Total(),
            std::numeric_limits<std::uint64_t>::max());
  EXPECT_EQ(CombinationCounter({1000, 10000}).Total(), 10'000'000U);
}

}  // namespace
}  // namespace barnvent
