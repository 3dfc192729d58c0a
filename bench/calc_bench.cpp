// Time of one season calculation on a design of six stages.
#include <benchmark/benchmark.h>

#include "calc/season_calculation.hpp"
#include "calc/stage_table.hpp"
#include "data/design_data.hpp"

namespace barnvent {
namespace {

// Times CalculateSeason on one fixed design: the record is filled once, outside the timed loop,
// then recalculated in place on each iteration, and its result flag is checked after the loop.
DesignData SixStageDesign() {
  DesignData d;
  d.Elevation = 300.0;
  d.UA = 600.0;
  d.FP = 150.0;
  d.ElectricityCost = 0.09;
  d.HeatCoefA = 40000.0;
  d.HeatCoefB = -300.0;
  d.HeatCoefC = -8.0;
  for (int k = 1; k <= kModels; ++k) {
    d.FanFlow[1][k] = 0.5 + 0.3 * k;
    d.FanFlow[2][k] = 0.45 + 0.28 * k;
    d.FanFlow[3][k] = 0.4 + 0.25 * k;
    d.FanVer[1][k] = 12.0 + 0.4 * k;
    d.FanVer[2][k] = 10.0 + 0.4 * k;
    d.FanVer[3][k] = 8.0 + 0.4 * k;
  }
  for (int s = 1; s <= kMaxStages; ++s) {
    // Stage 2, for example, gets FanCount[2][2] = 2 and FanCount[4][2] = 1.
    d.FanCount[s][s] = static_cast<std::int16_t>(s);
    d.FanCount[s + 2][s] = 1;
    ComputeStage(d, s);
  }
  d.StageCount = 6;
  d.SetPoint[0] = -100.0;
  // Gives 14, 16, 18, 20 and 22, rising from the -100 in slot 0.
  for (int i = 1; i <= 5; ++i) d.SetPoint[i] = 12.0 + 2.0 * i;
  for (int b = 1; b <= kBins; ++b) {
    // Twelve bins of 730 hours make 8,760, a year of 365 days; column 3 matches the CityIndex set
    // below.
    d.BinHours[b][3] = b <= 12 ? 730.0 : 0.0;
    d.BinUpperBound[b] = -30.0 + 5.0 * b;
  }
  d.CityIndex = 3;
  return d;
}

void BM_CalculateSeason(benchmark::State& state) {
  DesignData d = SixStageDesign();
  for (auto _ : state) {
    CalculateSeason(d);
    benchmark::DoNotOptimize(d.AverageFlow);
    benchmark::ClobberMemory();
  }
  if (!d.HasResult) state.SkipWithError("the design has no result");
}
BENCHMARK(BM_CalculateSeason);

}  // namespace
}  // namespace barnvent
