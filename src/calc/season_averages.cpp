#include "calc/season_averages.hpp"

#include <cmath>
#include <optional>

namespace barnvent {

namespace {

std::optional<double> IfFinite(double value) {
  if (std::isfinite(value)) return value;
  return std::nullopt;
}

}  // namespace

double SeasonAverage(const SeasonResult& r, const Table<double, 1, 6>& x) {
  const Table<double, 1, 15>& p = r.RangeProbability;
  // The terms of the ranges above RangeCount have probability 0 and would
  // add exactly nothing; leaving them out keeps stale values of stages
  // beyond the last from turning the sum into NaN.
  const int stages = (r.RangeCount + 1) / 2;
  double sum = 0.0;
  for (int i = 1; i <= stages; ++i) sum = sum + p[2 * i - 1] * x[i];
  for (int i = 1; i <= stages - 1; ++i) {
    sum = sum + ((x[i] + x[i + 1]) * p[2 * i]) / 2.0;
  }
  return sum;
}

void ComputeAverageFlow(DesignData& d) {
  d.AverageFlow = IfFinite(SeasonAverage(d, d.StageFlow[kDesignPressureLevel]));
}

void ComputePowerAndVer(DesignData& d) {
  bool all_defined = true;
  Table<double, 1, 6> power;
  for (int j = 1; j <= d.StageCount; ++j) {
    const double flow = d.StageFlow[kDesignPressureLevel][j];
    if (flow == 0.0) {
      // A stage without air flow draws no power, whatever its VER; a stage
      // that never had fans has no VER to divide by.
      d.StagePower[j] = 0.0;
    } else if (d.StageVer[j] > 0.0) {
      d.StagePower[j] = IfFinite(flow / d.StageVer[j]);
    } else {
      d.StagePower[j] = std::nullopt;
    }
    if (d.StagePower[j].has_value()) {
      power[j] = *d.StagePower[j];
    } else {
      all_defined = false;
    }
  }

  d.AveragePower = std::nullopt;
  if (all_defined) d.AveragePower = IfFinite(SeasonAverage(d, power));

  d.AverageVer = std::nullopt;
  if (d.AverageFlow.has_value() && d.AveragePower.has_value() && *d.AveragePower != 0.0) {
    d.AverageVer = IfFinite(*d.AverageFlow / *d.AveragePower);
  }
}

void ComputeCostAndDuty(DesignData& d) {
  d.YearlyCost = std::nullopt;
  if (d.AveragePower.has_value()) {
    d.YearlyCost = IfFinite((kHoursPerYear * *d.AveragePower) * d.ElectricityCost);
  }

  d.OverallDuty = std::nullopt;
  const double last_flow = d.StageFlow[kDesignPressureLevel][d.StageCount];
  if (d.AverageFlow.has_value() && last_flow != 0.0) {
    d.OverallDuty = IfFinite(*d.AverageFlow / last_flow);
  }
}

}  // namespace barnvent
