// A small, fully known design for screen and flow tests: a fan catalogue, bin
// weather data and building parameters whose every value follows a simple
// rule, so that a test can say what a screen shows without running the
// program's own code. The golden screens under tests/golden use the same
// rules.
#ifndef BARNVENT_TESTS_SUPPORT_SAMPLE_DESIGN_HPP_
#define BARNVENT_TESTS_SUPPORT_SAMPLE_DESIGN_HPP_

#include "data/design_data.hpp"

namespace barnvent::testing {

// Model a: 1.20, 1.00 and 0.80 m3/s at 0, 12.5 and 25 Pa, VERs 9.50, 8.25
// and 6.10. Model k = 2..10: air flows 1.0 + 0.5k, 0.8 + 0.5k and 0.6 + 0.5k,
// VER at pressure level p 12 - p + 0.25k.
inline double SampleFanFlow(int p, int k) {
  if (k == 1) return p == 1 ? 1.20 : p == 2 ? 1.00 : 0.80;
  return (p == 1 ? 1.0 : p == 2 ? 0.8 : 0.6) + 0.5 * k;
}
inline double SampleFanVer(int p, int k) {
  if (k == 1) return p == 1 ? 9.50 : p == 2 ? 8.25 : 6.10;
  return 12.0 - p + 0.25 * k;
}

// Bin b spans 5b - 40 to 5b - 35 C; city c (1..10) has 10b + 100c hours in
// bin b and the own location 50b.
inline double SampleBinLow(int b) { return 5.0 * b - 40.0; }
inline double SampleBinHigh(int b) { return 5.0 * b - 35.0; }
inline double SampleBinHours(int b, int c) {
  return c == kOwnLocation ? 50.0 * b : 10.0 * b + 100.0 * c;
}

inline void FillSampleCatalog(DesignData& d) {
  for (int p = 1; p <= kPressureLevels; ++p) {
    for (int k = 1; k <= kModels; ++k) {
      d.FanFlow[p][k] = SampleFanFlow(p, k);
      d.FanVer[p][k] = SampleFanVer(p, k);
    }
  }
}

inline void FillSampleBins(DesignData& d) {
  for (int b = 1; b <= kBins; ++b) {
    d.BinRange[b] = {SampleBinLow(b), SampleBinHigh(b)};
    for (int c = 1; c <= kOwnLocation; ++c) d.BinHours[b][c] = SampleBinHours(b, c);
  }
}

inline void FillSampleBuilding(DesignData& d) {
  d.Elevation = 250.0;
  d.UA = 200.0;
  d.FP = 20.0;
  d.ElectricityCost = 0.08;
  d.HeatCoefA = 5000.0;
  d.HeatCoefB = -50.0;
  d.HeatCoefC = -1.0;
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_SAMPLE_DESIGN_HPP_
