// The season averages: the stages' air flow and electric power weighted by
// the share of the year each stage runs, and the figures derived from them.
#ifndef BARNVENT_CALC_SEASON_AVERAGES_HPP_
#define BARNVENT_CALC_SEASON_AVERAGES_HPP_

#include "data/design_data.hpp"

namespace barnvent {

// The year average of the per-stage quantity `x` (air flow or power):
// the sum of RangeProbability[2i-1] * x[i] over the continuous ranges, then
// of ((x[i] + x[i+1]) * RangeProbability[2i]) / 2 over the switching ranges,
// added in that order. Only the ranges 1..RangeCount enter, so values of
// stages above the design's last one cannot affect the sum.
// REQUIRES: RangeCount is odd, 1 to 11.
double SeasonAverage(const SeasonResult& r, const Table<double, 1, 6>& x);

// Step 3 of the season calculation.
// REQUIRES: 2 <= StageCount <= 6; RangeProbability and RangeCount from step 2.
// AverageFlow = SeasonAverage of StageFlow[2][1..6]; empty if not finite.
void ComputeAverageFlow(DesignData& d);

// Step 4 of the season calculation.
// REQUIRES: as step 3, after it.
// StagePower[j] for j = 1..StageCount: 0 for a stage without air flow,
// StageFlow[2][j] / StageVer[j] otherwise, empty when StageVer[j] is 0 or less
// or the quotient is not finite. Entries above StageCount are not touched.
// AveragePower = SeasonAverage of the stage powers, empty if any of them is
// empty or the average is not finite. AverageVer = AverageFlow / AveragePower,
// empty if either is empty, AveragePower is 0, or the quotient is not finite.
void ComputePowerAndVer(DesignData& d);

// Step 5 of the season calculation.
// REQUIRES: as step 4, after it.
// YearlyCost = (8760 * AveragePower) * ElectricityCost and OverallDuty =
// AverageFlow / StageFlow[2][StageCount]; each empty when a figure it needs
// is empty, when the last stage has no air flow (duty), or when the result is
// not finite.
void ComputeCostAndDuty(DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_CALC_SEASON_AVERAGES_HPP_
