#include "calc/stage_table.hpp"

#include <cmath>

namespace barnvent {

void ClearFanCounts(StagePlan& plan) { plan.FanCount.FillAll(0); }

void ClearStageFlows(StagePlan& plan) { plan.StageFlow.FillAll(0.0); }

double StageFlowSum(const DesignData& d, int s, int p) {
  double flow = 0.0;
  for (int k = 1; k <= kModels; ++k) {
    flow = flow + static_cast<double>(d.FanCount[k][s]) * d.FanFlow[p][k];
  }
  return flow;
}

void ComputeStage(DesignData& d, int s) {
  for (int p = 1; p <= kPressureLevels; ++p) d.StageFlow[p][s] = StageFlowSum(d, s, p);

  // Models without fans in the stage are left out of the power, so that a
  // catalogue VER of 0 for an unused model cannot spoil the stage.
  double power = 0.0;
  bool power_defined = true;
  for (int k = 1; k <= kModels; ++k) {
    if (d.FanCount[k][s] == 0) continue;
    const double ver = d.FanVer[kDesignPressureLevel][k];
    if (!(ver > 0.0)) {
      power_defined = false;
      continue;
    }
    power =
        power + (static_cast<double>(d.FanCount[k][s]) * d.FanFlow[kDesignPressureLevel][k]) / ver;
  }

  if (!power_defined) {
    // 0 marks the VER as unknown: the season calculation then leaves the
    // stage's power without a value whenever the stage draws air.
    d.StageVer[s] = 0.0;
    return;
  }
  if (power == 0.0) {
    // A stage without fans has no VER of its own; keeping the one of an
    // earlier selection would show that stage with fans it no longer has.
    d.StageVer[s] = 0.0;
    return;
  }
  const double ver = d.StageFlow[kDesignPressureLevel][s] / power;
  d.StageVer[s] = std::isfinite(ver) ? ver : 0.0;
}

}  // namespace barnvent
