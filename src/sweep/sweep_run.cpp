/*
 * Walks the combinations and evaluates a single design record in place. The counter reports the
 * first input that changed, Apply writes that input and the ones after it into the record, and
 * Next then either calculates the season or clears its result. The record and the broken rule of
 * each dimension carry over between combinations, so an input that did not change keeps both its
 * value and its verdict.
 */
#include "sweep/sweep_run.hpp"

#include <limits>
#include <utility>

#include "calc/air_properties.hpp"
#include "calc/season_calculation.hpp"
#include "calc/stage_table.hpp"

namespace barnvent {

namespace {

std::vector<std::uint64_t> Counts(const std::vector<SweepDimension>& dimensions) {
  std::vector<std::uint64_t> counts;
  counts.reserve(dimensions.size());
  for (const SweepDimension& dimension : dimensions) counts.push_back(dimension.Count());
  return counts;
}

}  // namespace

std::optional<Quantity> SweepQuantity(SweepInput input) {
  switch (input) {
    case SweepInput::kElevation:
      return Quantity::kElevation;
    case SweepInput::kUa:
    case SweepInput::kFp:
      return Quantity::kHeatLossFactor;
    case SweepInput::kElectricityCost:
      return Quantity::kPrice;
    case SweepInput::kSetPoint:
      return Quantity::kTemperature;
    default:
      return std::nullopt;
  }
}

SweepDimension NumberDimension(SweepName name, SweepValues values) {
  if (name.input == SweepInput::kLocation) {
    throw SweepUsageError("location takes locations, not numbers");
  }
  // Negative or oversized counts pass here; Apply turns them into skipped combinations instead of
  // an error for the whole sweep.
  if (name.input == SweepInput::kFanCount && !values.AllWhole()) {
    throw SweepUsageError("'" + name.text + "': a fan count is a whole number");
  }
  SweepDimension dimension;
  dimension.name = std::move(name);
  dimension.numbers = std::move(values);
  return dimension;
}

// The counter is built from the member `dimensions_`, because the parameter has been moved from by
// then. This relies on `dimensions_` being declared before `counter_` in the class.
SweepRun::SweepRun(DesignData base, std::vector<SweepDimension> dimensions, UnitSystem units)
    : design_(std::move(base)),
      dimensions_(std::move(dimensions)),
      counter_(Counts(dimensions_)),
      broken_(dimensions_.size()),
      units_(units) {
  for (const SweepDimension& dimension : dimensions_) {
    if (dimension.name.input == SweepInput::kSetPoint) checks_set_points_ = true;
  }
}

void SweepRun::Apply(std::size_t d, std::uint64_t i) {
  const SweepDimension& dimension = dimensions_[d];
  std::string_view& broken = broken_[d];
  // Cleared first, or a sound value would inherit the rule that an earlier value of this dimension
  // broke.
  broken = {};
  if (dimension.name.input == SweepInput::kLocation) {
    const SweepLocation& location = dimension.locations[i];
    design_.CityIndex = location.city_index;
    if (location.city_index == kOwnLocation) {
      for (int b = 1; b <= kBins; ++b) design_.BinHours[b][kOwnLocation] = location.hours[b];
    }
    return;
  }
  double value = dimension.numbers->At(i);
  // Converted before the checks below, so their limits apply to SI figures whatever units were
  // typed. Inputs without a quantity go through unchanged.
  if (units_ != UnitSystem::kSi) {
    const std::optional<Quantity> quantity = SweepQuantity(dimension.name.input);
    if (quantity) value = FromUnits(*quantity, units_, value);
  }
  switch (dimension.name.input) {
    case SweepInput::kElevation:
      // The negated comparison also refuses NaN. A refused value is still stored, but Next does
      // not evaluate the combination.
      if (!(value >= -500.0 && value <= MaxElevation())) broken = kSkipElevation;
      design_.Elevation = value;
      break;
    case SweepInput::kUa:
      if (!(value > 0.0)) broken = kSkipUa;
      design_.UA = value;
      break;
    case SweepInput::kFp:
      if (!(value >= 0.0)) broken = kSkipFp;
      design_.FP = value;
      break;
    case SweepInput::kElectricityCost:
      if (!(value > 0.0)) broken = kSkipElectricityCost;
      design_.ElectricityCost = value;
      break;
    case SweepInput::kHeatA:
      design_.HeatCoefA = value;
      break;
    case SweepInput::kHeatB:
      design_.HeatCoefB = value;
      break;
    case SweepInput::kHeatC:
      design_.HeatCoefC = value;
      break;
    case SweepInput::kSetPoint:
      design_.SetPoint[dimension.name.set_point] = value;
      break;
    case SweepInput::kFanCount:
      if (value < 0.0) {
        broken = kSkipNegativeFanCount;
      } else if (value > std::numeric_limits<std::int16_t>::max()) {
        broken = kSkipTooManyFans;
      } else {
        // Only a count in 0..32767 is narrowed. A refused count leaves the previous count and
        // stage table in the record.
        design_.FanCount[dimension.name.model][dimension.name.stage] =
            static_cast<std::int16_t>(value);
        ComputeStage(design_, dimension.name.stage);
      }
      break;
    case SweepInput::kLocation:
      break;
  }
}

bool SweepRun::Next() {
  // 0 makes the first call apply every dimension. Later, with counts 2 and 3, the step from (0,0)
  // to (0,1) applies only the second dimension, while (0,2) to (1,0) applies both.
  std::size_t first_changed = 0;
  if (!started_) {
    started_ = true;
  } else if (!counter_.Next(first_changed)) {
    return false;
  }
  const std::vector<std::uint64_t>& index = counter_.Index();
  for (std::size_t d = first_changed; d < dimensions_.size(); ++d) Apply(d, index[d]);

  skipped_ = {};
  // Looks at every dimension, since one that did not change may still be broken; the first in
  // order gives the reason.
  for (const std::string_view broken : broken_) {
    if (!broken.empty()) {
      skipped_ = broken;
      break;
    }
  }
  if (skipped_.empty() && checks_set_points_) {
    // Compares all neighbouring set points, varied or not, because a varied value can collide with
    // a fixed one. Equal values count as not rising.
    for (int i = 1; i < design_.StageCount; ++i) {
      if (!(design_.SetPoint[i] > design_.SetPoint[i - 1])) {
        skipped_ = kSkipSetPointsNotRising;
        break;
      }
    }
  }
  if (skipped_.empty()) {
    CalculateSeason(design_);
  } else {
    ClearSeasonResult(design_);
  }
  return true;
}

}  // namespace barnvent
