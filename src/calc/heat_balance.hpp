// The sensible heat balance of the barn: for every thermostat set point, the
// outdoor temperatures at which each of the two stages it separates, running
// continuously, holds the indoor air exactly at the set point.
#ifndef BARNVENT_CALC_HEAT_BALANCE_HPP_
#define BARNVENT_CALC_HEAT_BALANCE_HPP_

#include "data/design_data.hpp"

namespace barnvent {

// Specific heat of air, J/(kg K).
inline constexpr double kAirSpecificHeat = 1006.0;

// The outdoor temperature, C, at which a stage of air flow `q` m3/s holds the
// indoor air at `t` C: t - (a + b t + c t^2) / (UA + FP + AirDensity 1006 q),
// evaluated stepwise in a fixed order. Reads HeatCoefA/B/C, UA, FP and
// AirDensity of `d`.
double BalanceTemperature(const DesignData& d, double t, double q);

// Step 1 of the season calculation.
// REQUIRES: 2 <= StageCount <= 6.
// Zeroes all of BalanceTemp, sets AtmPressure from the elevation and
// AirDensity at the middle set point, SetPoint[StageCount / 2], then for every
// set point i = 1..StageCount-1 fills BalanceTemp[i][i] and
// BalanceTemp[i][i+1] from the 12.5 Pa air flows of stages i and i+1.
void ComputeBalanceTemperatures(DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_CALC_HEAT_BALANCE_HPP_
