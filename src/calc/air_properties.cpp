#include "calc/air_properties.hpp"

#include <cmath>

namespace barnvent {

namespace {

constexpr double kSeaLevelPressure = 101.325;   // kPa
constexpr double kGasConstantDryAir = 287.055;  // J/(kg K)
constexpr double kKelvinAtZero = 273.15;
constexpr double kVapourFactor = 1.6078;

// Bisection over the doubles themselves: the pressure fit falls steadily with
// height, so the loop closes in on the last double with a positive pressure
// and stops when no double lies between the two ends.
double FindMaxElevation() {
  double low = 0.0;       // pressure above 0
  double high = 20000.0;  // pressure 0 or less
  while (true) {
    const double mid = low + (high - low) / 2.0;
    if (mid <= low || mid >= high) break;
    if (SiteAirPressure(mid) > 0.0) {
      low = mid;
    } else {
      high = mid;
    }
  }
  return low;
}

}  // namespace

double SiteAirPressure(double elevation) {
  // Evaluated in this exact order so that results agree to the last digit.
  const double a = elevation * elevation * 6.976e-8;
  const double b = 6.799e-6 * elevation;
  const double c = kSeaLevelPressure * std::exp(-0.00011943 * elevation);
  return (c - b) - a;
}

double MoistAirDensity(double temperature, double humidity_ratio, double pressure) {
  const double tk = temperature + kKelvinAtZero;
  const double v =
      ((kGasConstantDryAir * tk) * (kVapourFactor * humidity_ratio + 1.0)) / (pressure * 1000.0);
  return 1.0 / v;
}

double MaxElevation() {
  static const double max_elevation = FindMaxElevation();
  return max_elevation;
}

}  // namespace barnvent
