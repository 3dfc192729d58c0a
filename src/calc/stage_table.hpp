// The stage table: the air flow of every fan stage at the three catalogue
// pressures and its VER at the design pressure of 12.5 Pa, derived from the
// number of fans of each model in the stage.
#ifndef BARNVENT_CALC_STAGE_TABLE_HPP_
#define BARNVENT_CALC_STAGE_TABLE_HPP_

#include "data/design_data.hpp"

namespace barnvent {

// Sets every FanCount[k][s] (stages 1 to 7) to 0.
void ClearFanCounts(StagePlan& plan);

// Sets every StageFlow[p][s] to 0. StageVer is left as it is.
void ClearStageFlows(StagePlan& plan);

// The air flow of stage s at pressure level p: the sum over the models a to
// j, in that order, of FanCount[k][s] * FanFlow[p][k]. Not finite when huge
// catalogue values overflow the sum.
// REQUIRES: 1 <= s <= 7, 1 <= p <= 3.
double StageFlowSum(const DesignData& d, int s, int p);

// REQUIRES: 1 <= s <= 6.
// Recomputes StageFlow[1..3][s] as StageFlowSum(d, s, p). When the stage has fans, also
// sets StageVer[s] to StageFlow[2][s] divided by the stage's electric power
// at 12.5 Pa (the sum, over the models with fans in the stage, of
// FanCount[k][s] * FanFlow[2][k] / FanVer[2][k]). When that power is 0 (a
// stage without fans, or only fans without air flow), StageVer[s] is 0,
// whatever an earlier selection left there.
// A stage holding a model whose VER at 12.5 Pa is 0 or less (only possible
// through the fan file) has no defined power: StageVer[s] is then set to 0.
// StageVer[s] is always finite. Other stages are not touched.
void ComputeStage(DesignData& d, int s);

}  // namespace barnvent

#endif  // BARNVENT_CALC_STAGE_TABLE_HPP_
