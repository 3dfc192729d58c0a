// A design in the record of a run, and back: what the interactive program
// does to open a design file on its results screen and to save what the
// screen shows, and what the commands do to evaluate a design with the
// program's own calculation.
#ifndef BARNVENT_DESIGN_DESIGN_RECORD_HPP_
#define BARNVENT_DESIGN_DESIGN_RECORD_HPP_

#include "data/design_data.hpp"
#include "design/design.hpp"

namespace barnvent {

// Puts `design` into the record `d` as the entry screens would:
// - the building parameters and the heat coefficients;
// - the figures of every model `design.fans` holds replace the catalogue's
//   (FanFlow, FanVer); the other models are left as they are;
// - FanCount of stages 1..n (stage slots above n cleared), StageCount = n,
//   and ComputeStage for stages 1..6, as a fresh stage selection leaves them;
// - SetPoint[0] = -100 and SetPoint[1..n-1];
// - the location: a city whose hours in `d` equal the design's becomes
//   CityIndex = city; any other location becomes the own location
//   (CityIndex 11) with BinHours[.][11] the design's hours. BinRange[b].High
//   and BinUpperBound[b] become the design's bin_high.
// Nothing else (change flags, file names, SeasonResult) is touched.
// REQUIRES: `design` complete and valid, as ParseDesign returns it.
void ApplyDesign(const Design& design, DesignData& d);

// The design that the record `d` holds: its building, heat, stages
// 1..StageCount with their counts, the figures of every model those stages
// use (names empty), set points 1..StageCount-1, and the location CityIndex
// (city for 1..10, with its menu name; own for 11, no name) with its hours
// and the High of each bin range.
// REQUIRES: 2 <= d.StageCount <= 6 and a location chosen.
Design DesignFromRecord(const DesignData& d);

// The season results of `design`, from the program's own calculation: a
// fresh record, the design put into it (the hours in the column of its city
// or of the own location), the stage table and CalculateSeason. The record
// returned holds the inputs, the stage table and SeasonResult.
// REQUIRES: `design` complete and valid.
DesignData EvaluateDesign(const Design& design);

}  // namespace barnvent

#endif  // BARNVENT_DESIGN_DESIGN_RECORD_HPP_
