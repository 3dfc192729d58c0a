/*
 * Carries a design into the record that the calculations work on, and back. ApplyDesign fills a
 * record and computes its stages, DesignFromRecord rebuilds a design from one, and EvaluateDesign
 * applies a design to a new record and calculates the season. Most arrays of the record count from
 * 1 and those of a design from 0, hence the many "- 1". Designs going in must be complete, with
 * hours and bin_high set.
 */
#include "design/design_record.hpp"

#include "calc/season_calculation.hpp"
#include "calc/stage_table.hpp"

namespace barnvent {
namespace {

// Compares exactly, without a tolerance: one changed hour makes the column a different one.
bool SameHours(const DesignData& d, int column, const BinValues& hours) {
  for (int b = 1; b <= kBins; ++b) {
    if (d.BinHours[b][column] != hours.at(static_cast<std::size_t>(b - 1))) return false;
  }
  return true;
}

}  // namespace

void ApplyDesign(const Design& design, DesignData& d) {
  d.Elevation = design.elevation;
  d.UA = design.ua;
  d.FP = design.fp;
  d.ElectricityCost = design.electricity_cost;
  d.HeatCoefA = design.heat[0];
  d.HeatCoefB = design.heat[1];
  d.HeatCoefC = design.heat[2];

  for (int k = 1; k <= kModels; ++k) {
    const std::optional<DesignFan>& fan = design.fans.at(static_cast<std::size_t>(k - 1));
    // The record keeps the figures it already has for this model.
    if (!fan) continue;
    for (int p = 1; p <= kPressureLevels; ++p) {
      d.FanFlow[p][k] = fan->flow.at(static_cast<std::size_t>(p - 1));
      d.FanVer[p][k] = fan->ver.at(static_cast<std::size_t>(p - 1));
    }
  }

  // As a stage selection that starts from empty stages: every count and
  // stage air flow cleared, then each stage computed.
  ClearFanCounts(d);
  ClearStageFlows(d);
  const int stages = static_cast<int>(design.stages.size());
  for (int s = 1; s <= stages; ++s) {
    for (int k = 1; k <= kModels; ++k) {
      // The narrowing loses nothing for counts up to 32767, the limit of the design reader.
      d.FanCount[k][s] = static_cast<std::int16_t>(design.stages.at(static_cast<std::size_t>(s - 1))
                                                       .fans.at(static_cast<std::size_t>(k - 1)));
    }
  }
  // Goes over all possible stages, so that those beyond the design are computed from their cleared
  // counts too.
  for (int s = 1; s <= kMaxStages; ++s) ComputeStage(d, s);
  d.StageCount = static_cast<std::int16_t>(stages);
  d.CurrentStage = static_cast<std::int16_t>(kMaxStages);

  // Below every valid set point; the design's own follow from index 1, so three stages fill 1 and
  // 2.
  d.SetPoint[0] = -100.0;
  for (int i = 1; i < stages; ++i)
    d.SetPoint[i] = design.set_points.at(static_cast<std::size_t>(i - 1));

  const DesignLocation& location = design.location;
  const BinValues& hours = *location.hours;
  // The city is kept only if its column already holds these hours. Otherwise they go into the own
  // column, and the city's figures stay as they were.
  if (location.city >= 1 && location.city <= kCities && SameHours(d, location.city, hours)) {
    d.CityIndex = static_cast<std::int16_t>(location.city);
  } else {
    d.CityIndex = kOwnLocation;
    for (int b = 1; b <= kBins; ++b)
      d.BinHours[b][kOwnLocation] = hours.at(static_cast<std::size_t>(b - 1));
  }
  for (int b = 1; b <= kBins; ++b) {
    d.BinRange[b].High = location.bin_high->at(static_cast<std::size_t>(b - 1));
    d.BinUpperBound[b] = d.BinRange[b].High;
  }
}

Design DesignFromRecord(const DesignData& d) {
  Design design;
  design.elevation = d.Elevation;
  design.ua = d.UA;
  design.fp = d.FP;
  design.electricity_cost = d.ElectricityCost;
  design.heat = {d.HeatCoefA, d.HeatCoefB, d.HeatCoefC};
  for (int s = 1; s <= d.StageCount; ++s) {
    DesignStage stage;
    for (int k = 1; k <= kModels; ++k)
      stage.fans.at(static_cast<std::size_t>(k - 1)) = d.FanCount[k][s];
    design.stages.push_back(stage);
  }
  for (int k = 1; k <= kModels; ++k) {
    // Looks at the stages of the new design, so they must be filled in before this loop.
    if (!DesignUsesModel(design, k - 1)) continue;
    DesignFan fan;
    for (int p = 1; p <= kPressureLevels; ++p) {
      fan.flow.at(static_cast<std::size_t>(p - 1)) = d.FanFlow[p][k];
      fan.ver.at(static_cast<std::size_t>(p - 1)) = d.FanVer[p][k];
    }
    design.fans.at(static_cast<std::size_t>(k - 1)) = fan;
  }
  // A stage count of 0 or 1 gives no set points.
  for (int i = 1; i < d.StageCount; ++i) design.set_points.push_back(d.SetPoint[i]);
  DesignLocation& location = design.location;
  const int column = d.CityIndex;
  if (column >= 1 && column <= kCities) {
    location.city = column;
    location.name = CityName(column);
  }
  BinValues hours{};
  BinValues high{};
  for (int b = 1; b <= kBins; ++b) {
    hours.at(static_cast<std::size_t>(b - 1)) = d.BinHours[b][column];
    high.at(static_cast<std::size_t>(b - 1)) = d.BinRange[b].High;
  }
  location.hours = hours;
  location.bin_high = high;
  return design;
}

DesignData EvaluateDesign(const Design& design) {
  DesignData d;
  // The design's own hours stand in its city's column, so that the record
  // names the city as the design does.
  if (design.location.city >= 1 && design.location.city <= kCities) {
    // ApplyDesign then finds equal hours in that column and keeps the city; without this copy,
    // differing hours would turn it into an own location.
    for (int b = 1; b <= kBins; ++b) {
      d.BinHours[b][design.location.city] =
          design.location.hours->at(static_cast<std::size_t>(b - 1));
    }
  }
  ApplyDesign(design, d);
  CalculateSeason(d);
  return d;
}

}  // namespace barnvent
