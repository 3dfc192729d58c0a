// The season calculation: from one complete set of design inputs, the
// yearly results that the report shows.
#ifndef BARNVENT_CALC_SEASON_CALCULATION_HPP_
#define BARNVENT_CALC_SEASON_CALCULATION_HPP_

#include "data/design_data.hpp"

namespace barnvent {

// Puts `r` in the "no result" state: every table and figure 0 or empty, the
// counts 0, HasResult false.
void ClearSeasonResult(SeasonResult& r);

// True when CalculateSeason can give results for `d`: 2 to 6 stages, a site
// pressure above 0 (elevation at most MaxElevation()), a location 1 to 11
// chosen, and finite air flows at 12.5 Pa and VERs for stages
// 1..StageCount.
bool CanCalculateSeason(const DesignData& d);

// Rewrites the whole SeasonResult of `d` from its inputs; nothing of an
// earlier calculation survives. When CanCalculateSeason(d) holds, runs in
// this order ComputeBalanceTemperatures, ComputeRangeProbabilities,
// ComputeAverageFlow, ComputePowerAndVer and ComputeCostAndDuty, and sets
// HasResult. Otherwise, and also when a balance temperature or a range
// probability comes out not finite (input values so large that the arithmetic
// overflows), leaves the "no result" state of ClearSeasonResult.
// REQUIRES (for results): the stage table computed for stages 1..StageCount,
// set points 1..StageCount-1 entered, CityIndex chosen and BinUpperBound
// copied for it.
// ENSURES: with HasResult, every BalanceTemp and RangeProbability entry is
// finite and every summary figure is finite or empty.
void CalculateSeason(DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_CALC_SEASON_CALCULATION_HPP_
