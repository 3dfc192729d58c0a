// The inputs of a design that a sweep can vary, by the names the command line
// gives them: elevation, ua, fp, electricity_cost, heat.a, heat.b, heat.c,
// set_point.I (I = 1..5), stage.S.M (the number of fans of model letter M,
// a to j, in stage S = 1..6) and location.
#ifndef BARNVENT_SWEEP_SWEEP_NAME_HPP_
#define BARNVENT_SWEEP_SWEEP_NAME_HPP_

#include <string>
#include <string_view>

namespace barnvent {

enum class SweepInput {
  kElevation,
  kUa,
  kFp,
  kElectricityCost,
  kHeatA,
  kHeatB,
  kHeatC,
  kSetPoint,
  kFanCount,
  kLocation,
};

struct SweepName {
  SweepInput input = SweepInput::kElevation;
  int set_point = 0;  // 1..5 for kSetPoint
  int stage = 0;      // 1..6 for kFanCount
  int model = 0;      // 1..10 (a..j) for kFanCount
  std::string text;   // the name as given, the column heading of the sweep
};

// Parses one NAME. Throws SweepUsageError for an unknown name, a set point
// or stage number out of 1..5 or 1..6, or a model letter out of a to j.
SweepName ParseSweepName(std::string_view text);

// Throws SweepUsageError when `name` refers to a set point or stage the
// design of `stage_count` stages does not have (set point above
// stage_count - 1, stage above stage_count).
void CheckSweepNameFits(const SweepName& name, int stage_count);

}  // namespace barnvent

#endif  // BARNVENT_SWEEP_SWEEP_NAME_HPP_
