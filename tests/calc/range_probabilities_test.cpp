/*
 * Tests turning a location's bin hours into the share of the year colder than a temperature, and
 * those shares into one probability per temperature range. Location builds the hours that both
 * functions read. FractionColderThan adds whole bins and part of one more and divides by 8760.
 * ComputeRangeProbabilities needs StageCount and BalanceTemp set first, then stores a fraction per
 * balance temperature and the differences between neighbours. Several tests put stale values in
 * the result fields, so that a field left unwritten shows.
 */
#include "calc/range_probabilities.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/design_data.hpp"

namespace barnvent {
namespace {

constexpr int kCity = 4;

// Bin upper bounds B_k = 5 k - 15 (B_1 = -10, B_5 = 10, B_14 = 55). The
// chosen location has `hours` in each of bins 1..`filled_bins`; every other
// location has hours that would show if the wrong column were read.
DesignData Location(double hours, int filled_bins) {
  DesignData d;
  d.CityIndex = kCity;
  for (int b = 1; b <= kBins; ++b) {
    d.BinUpperBound[b] = 5.0 * b - 15.0;
    for (int c = 1; c <= kOwnLocation; ++c) d.BinHours[b][c] = 333.0;
    // Must follow the fill with 333, which also writes the chosen column. Bins above filled_bins
    // get 0.
    d.BinHours[b][kCity] = b <= filled_bins ? hours : 0.0;
  }
  return d;
}

// 876 hours in each of bins 1 to 10: 8760 in all.
DesignData EvenLocation() { return Location(876.0, 10); }

struct FractionCase {
  const char* name;
  double t;
  double expected;
};

// Bin 6 runs from 10 to 15 C, so at 14 C it counts for (14 - 10) / 5 = 0.8: (5 + 0.8) x 876 / 8760
// = 0.58.
const FractionCase kEvenCases[] = {
    {"below the first bound", -30.0, 0.1},  // the whole first bin counts
    {"at the first bound", -10.0, 0.1},    {"at a bin's upper bound", 10.0, 0.5},
    {"halfway into bin 6", 12.5, 0.55},    {"80 % into bin 6", 14.0, 0.58},
    {"at the last bound", 55.0, 1.0},      {"above the last bound", 60.0, 1.0},
};

TEST(FractionColderThan, CountsWholeBinsAndAShareOfTheOneContainingT) {
  for (const FractionCase& c : kEvenCases) {
    DesignData d = EvenLocation();
    EXPECT_NEAR(FractionColderThan(d, c.t), c.expected, 1e-12) << "case " << c.name;
  }
}

// These hours do not make a full year, which makes the divisor visible: at 55 C the sum of 14 x
// 100 hours is divided by 8760, not by the 1500 hours present.
const FractionCase kHundredCases[] = {
    {"halfway into bin 6", 12.5, 550.0 / 8760.0},
    {"at the last bound", 55.0, 1400.0 / 8760.0},
    {"just above the last bound", 55.001, 1.0},
    {"far above", 300.0, 1.0},
};

TEST(FractionColderThan, IsExactlyOneAboveTheLastBound) {
  // 100 hours in each of the 15 bins: the hours of bin 15 never count, and
  // above the last bound the fraction is exactly 1, not 1500 / 8760.
  for (const FractionCase& c : kHundredCases) {
    DesignData d = Location(100.0, 15);
    const double f = FractionColderThan(d, c.t);
    // Above the last bound the value is fixed by a rule, so it is compared exactly; the summed
    // values may carry rounding.
    if (c.expected == 1.0) {
      EXPECT_EQ(f, 1.0) << "case " << c.name;
    } else {
      EXPECT_NEAR(f, c.expected, 1e-12) << "case " << c.name;
    }
  }
}

TEST(FractionColderThan, EmptyLocationIsZeroUpToTheLastBound) {
  const double temperatures[] = {-40.0, -10.0, 0.0, 33.3, 55.0};
  for (double t : temperatures) {
    DesignData d = Location(0.0, 0);
    EXPECT_EQ(FractionColderThan(d, t), 0.0) << "t " << t;
  }
  // Even with no hours to count, the fraction jumps from 0 at 55 C to 1 just above it.
  DesignData d = Location(0.0, 0);
  EXPECT_EQ(FractionColderThan(d, 56.0), 1.0);
}

TEST(FractionColderThan, LeavesTheSumOfBins1To14InHoursBelow) {
  DesignData d = Location(100.0, 15);
  // This value would show in the result if the call added to HoursBelow or left it alone. The sum
  // covers bins 1 to 14 although 0 C is already the upper bound of bin 3.
  d.HoursBelow = 12345.0;
  FractionColderThan(d, 0.0);
  EXPECT_EQ(d.HoursBelow, 1400.0);
}

// For N stages, balance holds 2 N - 2 bounds and expected 2 N - 1 ranges, since one range lies
// below the first bound and one above the last.
struct RangeCase {
  const char* name;
  int stages;
  // BalanceTemp entries (i, i) and (i, i+1) for i = 1..stages-1, in the order
  // (1,1), (1,2), (2,2), (2,3), ...
  std::vector<double> balance;
  std::vector<double> expected;  // RangeProbability[1..2 N - 1]
};

// The first range is the fraction at the first bound, a middle range the fraction at its upper
// bound minus that at its lower, and the last 1 minus the fraction at the last bound: 0.5, 0.55 -
// 0.5, 0.58 - 0.55, 0.7 - 0.58, 1 - 0.7. Falling bounds give a negative value, 0.58 - 0.6 = -0.02,
// which is kept.
const RangeCase kRangeCases[] = {
    // Fractions 0.5, 0.55, 0.58, 0.7.
    {"three stages", 3, {10.0, 12.5, 14.0, 20.0}, {0.5, 0.05, 0.03, 0.12, 0.3}},
    // Fractions 0.55, 0.6.
    {"two stages", 2, {12.5, 15.0}, {0.55, 0.05, 0.4}},
    // Fractions 0.5, 0.6, 0.58, 0.7: range 3 runs from 15 down to 14.
    {"bounds out of order", 3, {10.0, 15.0, 14.0, 20.0}, {0.5, 0.1, -0.02, 0.12, 0.3}},
    // Fractions 0.1, 0.2, ..., 1.0 at the bounds -10, -5, 0, ..., 35.
    {"six stages",
     6,
     {-10.0, -5.0, 0.0, 5.0, 10.0, 15.0, 20.0, 25.0, 30.0, 35.0},
     {0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.0}},
};

TEST(ComputeRangeProbabilities, DifferencesOfFractionsAtTheRangeBounds) {
  for (const RangeCase& c : kRangeCases) {
    DesignData d = EvenLocation();
    d.StageCount = static_cast<std::int16_t>(c.stages);
    for (int i = 1; i <= c.stages - 1; ++i) {
      // Maps the flat list onto the table: i = 2 takes elements 2 and 3 for (2,2) and (2,3).
      d.BalanceTemp[i][i] = c.balance[2 * (i - 1)];
      d.BalanceTemp[i][i + 1] = c.balance[2 * (i - 1) + 1];
    }
    // Ranges above RangeCount would keep this 7 if they were not reset to 0.
    d.RangeProbability.Fill(7.0);
    ComputeRangeProbabilities(d);
    EXPECT_EQ(d.SetPointCount, c.stages - 1) << "case " << c.name;
    EXPECT_EQ(d.RangeCount, 2 * c.stages - 1) << "case " << c.name;
    double sum = 0.0;
    for (int r = 1; r <= 15; ++r) {
      const double expected = r <= static_cast<int>(c.expected.size()) ? c.expected[r - 1] : 0.0;
      EXPECT_NEAR(d.RangeProbability[r], expected, 1e-12) << "case " << c.name << " r " << r;
      sum += d.RangeProbability[r];
    }
    // The differences cancel in pairs, so the sum is 1 even with a negative range.
    EXPECT_NEAR(sum, 1.0, 1e-12) << "case " << c.name;
  }
}

TEST(ComputeRangeProbabilities, EmptyLocationPutsTheWholeYearInTheLastRange) {
  DesignData d = Location(0.0, 0);
  d.StageCount = 2;
  d.BalanceTemp[1][1] = 12.5;
  d.BalanceTemp[1][2] = 15.0;
  ComputeRangeProbabilities(d);
  EXPECT_EQ(d.RangeProbability[1], 0.0);
  EXPECT_EQ(d.RangeProbability[2], 0.0);
  EXPECT_EQ(d.RangeProbability[3], 1.0);
}

TEST(ComputeRangeProbabilities, FillsFractionBelowAtTheBalanceTemperaturesOnly) {
  DesignData d = EvenLocation();
  d.StageCount = 3;
  d.BalanceTemp[1][1] = 10.0;
  d.BalanceTemp[1][2] = 12.5;
  d.BalanceTemp[2][2] = 14.0;
  d.BalanceTemp[2][3] = 20.0;
  d.FractionBelow.FillAll(5.0);
  ComputeRangeProbabilities(d);
  struct Entry {
    int i, j;
    double expected;
  } const filled[] = {{1, 1, 0.5}, {1, 2, 0.55}, {2, 2, 0.58}, {2, 3, 0.7}};
  for (const Entry& e : filled) {
    EXPECT_NEAR(d.FractionBelow[e.i][e.j], e.expected, 1e-12) << e.i << "," << e.j;
  }
  // The table has 5 x 6 = 30 entries; less the four filled ones, 26 remain. None of the four is 0,
  // so they cannot add to the count.
  int zeros = 0;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) zeros += d.FractionBelow[i][j] == 0.0 ? 1 : 0;
  }
  EXPECT_EQ(zeros, 26);
}

TEST(ComputeRangeProbabilities, RangesAboveRangeCountReadZeroAfterReducingStages) {
  DesignData d = EvenLocation();
  d.StageCount = 6;
  for (int i = 1; i <= 5; ++i) {
    // The ten bounds run from -6 to 21 C in steps of 3. At 21 C the fraction is 0.72, so range 11
    // is 0.28 and there is something to clear.
    d.BalanceTemp[i][i] = -12.0 + 6.0 * i;
    d.BalanceTemp[i][i + 1] = -9.0 + 6.0 * i;
  }
  ComputeRangeProbabilities(d);
  ASSERT_NE(d.RangeProbability[11], 0.0);
  d.StageCount = 2;
  // 0 C has a fraction of 0.3 at this location, so an entry evaluated beyond stage 2 would not
  // read 0.
  d.BalanceTemp.FillAll(0.0);
  d.BalanceTemp[1][1] = 12.5;
  d.BalanceTemp[1][2] = 15.0;
  ComputeRangeProbabilities(d);
  EXPECT_EQ(d.RangeCount, 3);
  for (int r = 4; r <= 15; ++r) EXPECT_EQ(d.RangeProbability[r], 0.0) << "r " << r;
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) {
      if (i == 1 && j <= 2) continue;
      EXPECT_EQ(d.FractionBelow[i][j], 0.0) << i << "," << j;
    }
  }
}

}  // namespace
}  // namespace barnvent
