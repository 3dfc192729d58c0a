// A sweep: one design evaluated for every combination of the values of its
// varied inputs, one combination at a time, in a fixed order (the last input
// changing fastest), in constant memory.
#ifndef BARNVENT_SWEEP_SWEEP_RUN_HPP_
#define BARNVENT_SWEEP_SWEEP_RUN_HPP_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.hpp"
#include "sweep/combination_counter.hpp"
#include "sweep/sweep_location.hpp"
#include "sweep/sweep_name.hpp"
#include "sweep/sweep_values.hpp"
#include "text/units.hpp"

namespace barnvent {

// One varied input and its values.
struct SweepDimension {
  SweepName name;
  std::optional<SweepValues> numbers;    // every input but location
  std::vector<SweepLocation> locations;  // location

  std::uint64_t Count() const { return numbers ? numbers->Count() : locations.size(); }
};

// A dimension of numbers. Throws SweepUsageError when `name` is a fan count
// and a value is not a whole number, or when `name` is location.
SweepDimension NumberDimension(SweepName name, SweepValues values);

// The kind of figure of a varied input, for its unit; nothing for fan
// counts, locations and the heat coefficients.
std::optional<Quantity> SweepQuantity(SweepInput input);

// Why combinations are skipped: the texts of the `skipped` column.
inline constexpr std::string_view kSkipSetPointsNotRising = "set points not rising";
inline constexpr std::string_view kSkipNegativeFanCount = "negative fan count";
inline constexpr std::string_view kSkipTooManyFans = "fan count above 32767";
inline constexpr std::string_view kSkipElevation = "elevation out of range";
inline constexpr std::string_view kSkipUa = "ua not above 0";
inline constexpr std::string_view kSkipFp = "fp below 0";
inline constexpr std::string_view kSkipElectricityCost = "electricity_cost not above 0";

class SweepRun {
 public:
  // REQUIRES: `base` can be evaluated as it is (stage table computed for its
  // stages, set points entered, a location chosen with its bin bounds, and
  // for every city a location names, that city's hours in its column);
  // every dimension fits the design (CheckSweepNameFits) and has at least
  // one value.
  // The values are given in `units` and converted to the record's SI as they
  // are put into it. REQUIRES: with US units, no heat coefficient is varied
  // (HeatCoefficientsIn converts the three together, not one alone).
  SweepRun(DesignData base, std::vector<SweepDimension> dimensions,
           UnitSystem units = UnitSystem::kSi);

  // The number of combinations (saturating, as CombinationCounter).
  std::uint64_t Total() const { return counter_.Total(); }

  // Moves to the first combination on the first call and to the next one
  // after that, and evaluates it unless it breaks a rule. Returns false after
  // the last combination.
  bool Next();

  // The design of the current combination: its inputs, and its season
  // results unless the combination was skipped.
  const DesignData& design() const { return design_; }
  // Why the current combination was not evaluated; empty when it was.
  std::string_view skipped() const { return skipped_; }
  const std::vector<SweepDimension>& dimensions() const { return dimensions_; }
  // The value index of every dimension in the current combination.
  const std::vector<std::uint64_t>& index() const { return counter_.Index(); }

 private:
  // Puts value `i` of dimension `d` into the design; remembers the rule it
  // breaks on its own, if any.
  void Apply(std::size_t d, std::uint64_t i);

  DesignData design_;
  std::vector<SweepDimension> dimensions_;
  CombinationCounter counter_;
  std::vector<std::string_view> broken_;  // per dimension, empty when its value is sound
  std::string_view skipped_;
  bool started_ = false;
  bool checks_set_points_ = false;
  UnitSystem units_;
};

}  // namespace barnvent

#endif  // BARNVENT_SWEEP_SWEEP_RUN_HPP_
