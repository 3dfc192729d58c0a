#include "calc/season_calculation.hpp"

#include <cmath>

#include "calc/air_properties.hpp"
#include "calc/heat_balance.hpp"
#include "calc/range_probabilities.hpp"
#include "calc/season_averages.hpp"

namespace barnvent {

namespace {

template <typename Table2T>
bool AllFinite(const Table2T& table, int rows, int columns) {
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j <= columns; ++j) {
      if (!std::isfinite(table[i][j])) return false;
    }
  }
  return true;
}

}  // namespace

void ClearSeasonResult(SeasonResult& r) { r = SeasonResult{}; }

bool CanCalculateSeason(const DesignData& d) {
  if (d.StageCount < 2 || d.StageCount > kMaxStages) return false;
  if (d.CityIndex < 1 || d.CityIndex > kOwnLocation) return false;
  // The negated test also refuses a NaN pressure.
  if (!(SiteAirPressure(d.Elevation) > 0.0)) return false;
  for (int j = 1; j <= d.StageCount; ++j) {
    if (!std::isfinite(d.StageFlow[kDesignPressureLevel][j]) || !std::isfinite(d.StageVer[j])) {
      return false;
    }
  }
  return true;
}

void CalculateSeason(DesignData& d) {
  // Starting from the empty state keeps stale values of an earlier, larger
  // design (stage powers above the last stage) out of this result.
  ClearSeasonResult(d);
  if (!CanCalculateSeason(d)) return;

  ComputeBalanceTemperatures(d);
  if (!AllFinite(d.BalanceTemp, 5, 6)) {
    ClearSeasonResult(d);
    return;
  }
  ComputeRangeProbabilities(d);
  for (int r = 1; r <= 15; ++r) {
    if (!std::isfinite(d.RangeProbability[r])) {
      ClearSeasonResult(d);
      return;
    }
  }
  ComputeAverageFlow(d);
  ComputePowerAndVer(d);
  ComputeCostAndDuty(d);
  d.HasResult = true;
}

}  // namespace barnvent
