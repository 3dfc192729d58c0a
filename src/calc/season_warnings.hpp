// Warnings on season results that cannot be true. The calculation keeps its
// figures exactly as its formulas give them (a negative range probability
// included); these warnings tell the user which figures not to take for real
// and why. The results screen, the report and the comparisons all show the
// same list.
#ifndef BARNVENT_CALC_SEASON_WARNINGS_HPP_
#define BARNVENT_CALC_SEASON_WARNINGS_HPP_

#include <string>
#include <vector>

#include "data/design_data.hpp"

namespace barnvent {

enum class SeasonWarningKind {
  // The bin hours of the chosen location do not add up to the 8760 hours of
  // a year, so the fractions of the year are not fractions of a year.
  kBinHoursNotAYear,
  // A stage's air flow at 12.5 Pa is not greater than the stage before it,
  // so the duty factor and the ranges between them mean nothing.
  kStageFlowNotRising,
  // A range of outdoor temperatures has a negative probability.
  kNegativeRangeProbability,
};

// One warning: its kind, the figures it concerns, and one line of text of
// at most kSeasonWarningMaxWidth characters that says them.
struct SeasonWarning {
  SeasonWarningKind kind = SeasonWarningKind::kBinHoursNotAYear;
  // kBinHoursNotAYear: what the 15 bin hours of the location add up to.
  double hours_total = 0.0;
  // kNegativeRangeProbability: the range, 1 to RangeCount, and its
  // probability.
  int range = 0;
  double probability = 0.0;
  // kNegativeRangeProbability: the set points whose balance temperatures
  // bound the range and lie out of order (the upper bound below the lower):
  // one set point i twice for the range between the two stages it switches,
  // i and i + 1 for the range between set points. Both 0 when the bounds are
  // in order, where the bin hours are the cause.
  int low_set_point = 0;
  int high_set_point = 0;
  // kStageFlowNotRising: the stage (2 to StageCount) whose air flow is not
  // greater than that of stage - 1, and the two air flows, m3/s.
  int stage = 0;
  double stage_flow = 0.0;
  double previous_stage_flow = 0.0;
  std::string text;
};

// The widest warning text; short enough for the free part of the last row
// of every results screen.
inline constexpr int kSeasonWarningMaxWidth = 43;

// An amount of hours as the warnings write it: to two decimals without
// trailing zeros ("8760", "8760.25"), and in scientific form from a billion
// hours up ("1.50e+12").
std::string HoursText(double hours);

// The warnings on `d`, in this order: the bin hours (when CityIndex is 1 to
// 11 and its 15 hours differ from 8760 by more than 0.005), then each stage
// 2..StageCount whose 12.5 Pa air flow is not greater than the one before
// it (when StageCount is 2 to 6), then each range 1..RangeCount with a
// probability below 0 (only when d.HasResult). Empty for a sound design.
// Reads `d` only.
std::vector<SeasonWarning> SeasonWarnings(const DesignData& d);

}  // namespace barnvent

#endif  // BARNVENT_CALC_SEASON_WARNINGS_HPP_
