// A three-stage design of the sample catalogue for sweep tests, ready to be
// evaluated.
#ifndef BARNVENT_TESTS_SWEEP_THREE_STAGE_DESIGN_HPP_
#define BARNVENT_TESTS_SWEEP_THREE_STAGE_DESIGN_HPP_

#include "calc/stage_table.hpp"
#include "data/design_data.hpp"
#include "support/sample_design.hpp"

namespace barnvent::testing {

// Three stages of the sample catalogue (2 a; 2 a + 1 c; 2 a + 2 c), set
// points 12 and 16 C, city 4.
inline DesignData ThreeStages() {
  DesignData d;
  FillSampleCatalog(d);
  FillSampleBins(d);
  FillSampleBuilding(d);
  d.FanCount[1][1] = 2;
  d.FanCount[1][2] = 2;
  d.FanCount[3][2] = 1;
  d.FanCount[1][3] = 2;
  d.FanCount[3][3] = 2;
  for (int s = 1; s <= 3; ++s) ComputeStage(d, s);
  d.StageCount = 3;
  d.SetPoint[0] = -100.0;
  d.SetPoint[1] = 12.0;
  d.SetPoint[2] = 16.0;
  d.CityIndex = 4;
  for (int b = 1; b <= kBins; ++b) d.BinUpperBound[b] = d.BinRange[b].High;
  return d;
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SWEEP_THREE_STAGE_DESIGN_HPP_
