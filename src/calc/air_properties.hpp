// Properties of the outdoor air at the site: atmospheric pressure from the
// elevation, and the density of moist air.
#ifndef BARNVENT_CALC_AIR_PROPERTIES_HPP_
#define BARNVENT_CALC_AIR_PROPERTIES_HPP_

namespace barnvent {

// Humidity ratio of the air that the season calculation assumes, kg of water
// per kg of dry air.
inline constexpr double kHumidityRatio = 0.01;

// Atmospheric pressure in kPa at `elevation` m, from a fit that gives exactly
// 101.325 at 0 m, falls with height and reaches 0 at about 15,267 m.
double SiteAirPressure(double elevation);

// Mass of dry air per m3 of moist air, kg/m3, at `temperature` C, with
// `humidity_ratio` kg of water per kg of dry air, at `pressure` kPa.
// REQUIRES: temperature > -273.15.
double MoistAirDensity(double temperature, double humidity_ratio, double pressure);

// The highest elevation, m, at which SiteAirPressure is still above 0; every
// elevation above it gives a pressure of 0 or less, for which no air density
// exists. Input screens use it to reject such elevations.
double MaxElevation();

}  // namespace barnvent

#endif  // BARNVENT_CALC_AIR_PROPERTIES_HPP_
