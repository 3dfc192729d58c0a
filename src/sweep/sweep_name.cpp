/*
 * Maps a command-line name to the input it varies, together with the set point, stage and fan
 * model numbers it carries. ParseSweepName tries the fixed names first and then the two prefixed
 * forms, and checks only the ranges the notation itself allows. CheckSweepNameFits is a second
 * step for when the stage count of the design is known, and reads the numbers the parser stored.
 */
#include "sweep/sweep_name.hpp"

#include <array>
#include <utility>

#include "sweep/sweep_values.hpp"

namespace barnvent {

namespace {

constexpr std::array<std::pair<std::string_view, SweepInput>, 8> kPlainNames{{
    {"elevation", SweepInput::kElevation},
    {"ua", SweepInput::kUa},
    {"fp", SweepInput::kFp},
    {"electricity_cost", SweepInput::kElectricityCost},
    {"heat.a", SweepInput::kHeatA},
    {"heat.b", SweepInput::kHeatB},
    {"heat.c", SweepInput::kHeatC},
    {"location", SweepInput::kLocation},
}};

// A single digit from `low` to `high`, else 0.
int DigitIn(std::string_view text, int low, int high) {
  // 0 can stand for failure because both callers use ranges that start at 1. Two digits fail as
  // well, so `set_point.12` is refused rather than read as 1.
  if (text.size() != 1 || text[0] < '0' || text[0] > '9') return 0;
  const int digit = text[0] - '0';
  return digit >= low && digit <= high ? digit : 0;
}

// Being noreturn lets ParseSweepName end in this call without returning a value.
[[noreturn]] void Unknown(std::string_view text) {
  throw SweepUsageError(
      "unknown name '" + std::string(text) +
      "' (elevation, ua, fp, electricity_cost, heat.a, heat.b, heat.c, set_point.I, "
      "stage.S.M, location)");
}

}  // namespace

SweepName ParseSweepName(std::string_view text) {
  SweepName name;
  name.text = std::string(text);
  for (const auto& [plain, input] : kPlainNames) {
    if (text == plain) {
      name.input = input;
      return name;
    }
  }
  constexpr std::string_view kSetPoint = "set_point.";
  if (text.starts_with(kSetPoint)) {
    name.input = SweepInput::kSetPoint;
    name.set_point = DigitIn(text.substr(kSetPoint.size()), 1, 5);
    if (name.set_point == 0) {
      throw SweepUsageError("'" + name.text + "': set points are numbered 1 to 5");
    }
    return name;
  }
  constexpr std::string_view kStage = "stage.";
  if (text.starts_with(kStage)) {
    // `stage.2.c` leaves `2.c` here: the part before the dot gives stage 2, the letter gives model
    // 'c' - 'a' + 1 = 3.
    const std::string_view rest = text.substr(kStage.size());
    const std::size_t dot = rest.find('.');
    if (dot == std::string_view::npos) Unknown(text);
    name.input = SweepInput::kFanCount;
    name.stage = DigitIn(rest.substr(0, dot), 1, 6);
    if (name.stage == 0) throw SweepUsageError("'" + name.text + "': stages are numbered 1 to 6");
    const std::string_view letter = rest.substr(dot + 1);
    if (letter.size() != 1 || letter[0] < 'a' || letter[0] > 'j') {
      throw SweepUsageError("'" + name.text + "': a fan model is a letter a to j");
    }
    name.model = letter[0] - 'a' + 1;
    return name;
  }
  Unknown(text);
}

void CheckSweepNameFits(const SweepName& name, int stage_count) {
  // A design of 4 stages has 3 set points, so `set_point.4` is refused while `stage.4` is
  // accepted.
  if (name.input == SweepInput::kSetPoint && name.set_point > stage_count - 1) {
    throw SweepUsageError("'" + name.text + "': the design has " + std::to_string(stage_count - 1) +
                          " set point" + (stage_count - 1 == 1 ? "" : "s"));
  }
  if (name.input == SweepInput::kFanCount && name.stage > stage_count) {
    throw SweepUsageError("'" + name.text + "': the design has " + std::to_string(stage_count) +
                          " stages");
  }
}

}  // namespace barnvent
