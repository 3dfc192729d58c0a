/*
 * Solves the heat balance for the outdoor temperature at which heat produced equals heat lost, for
 * each set point at two neighbouring stage flows.
 */
#include "calc/heat_balance.hpp"

#include "calc/air_properties.hpp"

namespace barnvent {

double BalanceTemperature(const DesignData& d, double t, double q) {
  // The stepwise form, not the compact one, so that results agree to the
  // last digit.
  const double x = (q * d.AirDensity) * kAirSpecificHeat;
  const double k1 = (d.UA + d.FP) + x;
  const double k2 = ((d.HeatCoefB - d.UA) - d.FP) - x;
  // The quotient equals t - (A + B*t + C*t*t) / k1.
  const double num = (((-d.HeatCoefC) * t) * t - d.HeatCoefA) - t * k2;
  return num / k1;
}

void ComputeBalanceTemperatures(DesignData& d) {
  d.BalanceTemp.FillAll(0.0);
  d.AtmPressure = SiteAirPressure(d.Elevation);
  // Must precede the loop, which reads the density; five stages use set point 2.
  d.AirDensity = MoistAirDensity(d.SetPoint[d.StageCount / 2], kHumidityRatio, d.AtmPressure);
  // Three stages fill [1][1], [1][2], [2][2] and [2][3].
  for (int i = 1; i <= d.StageCount - 1; ++i) {
    d.BalanceTemp[i][i] =
        BalanceTemperature(d, d.SetPoint[i], d.StageFlow[kDesignPressureLevel][i]);
    d.BalanceTemp[i][i + 1] =
        BalanceTemperature(d, d.SetPoint[i], d.StageFlow[kDesignPressureLevel][i + 1]);
  }
}

}  // namespace barnvent
