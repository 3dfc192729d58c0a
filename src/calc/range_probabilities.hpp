// The share of the year that the outdoor temperature spends in each range
// between consecutive balance temperatures, from the bin hours of the chosen
// location.
#ifndef BARNVENT_CALC_RANGE_PROBABILITIES_HPP_
#define BARNVENT_CALC_RANGE_PROBABILITIES_HPP_

#include "data/design_data.hpp"

namespace barnvent {

// The fraction of the 8760 hours of a year colder than `t` C at location
// CityIndex: all hours of bin 1, the hours of every bin 2..14 whose upper
// bound BinUpperBound[k] is at or below t, and of the bin containing t the
// share of its span below t; exactly 1 above BinUpperBound[14]. Bin 15 and
// BinUpperBound[15] never count. Uses and overwrites HoursBelow.
// REQUIRES: 1 <= CityIndex <= 11; t is not NaN (a NaN gives NaN).
double FractionColderThan(DesignData& d, double t);

// Step 2 of the season calculation.
// REQUIRES: 2 <= StageCount <= 6; BalanceTemp filled by step 1.
// Sets SetPointCount = N - 1 and RangeCount = 2N - 1, zeroes FractionBelow
// and RangeProbability, fills FractionBelow[i][i] and [i][i+1] for every set
// point i, and RangeProbability[1..RangeCount] as the differences of the
// fractions at the bounds of each range (range 1 from the coldest, the last
// up to the warmest). The probabilities add up to 1; none is clamped, so a
// range whose bounds are out of order has a negative probability.
void ComputeRangeProbabilities(DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_CALC_RANGE_PROBABILITIES_HPP_
