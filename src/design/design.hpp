// A design: every input the season calculation reads, as one plain value
// that a design file holds. It knows nothing of the screens; the record of a
// run (DesignData) is filled from it and read back into it by
// design/design_record.hpp, and it is read from and written to a file by
// design/design_reader.hpp and design/design_writer.hpp.
//
// Indices: fan models 0..9 here stand for the letters a..j (k = index + 1 in
// the record); pressure levels 0..2 for 0, 12.5 and 25 Pa; bins 0..14 for
// bins 1..15; stages 0..n-1 for stages 1..n.
#ifndef BARNVENT_DESIGN_DESIGN_HPP_
#define BARNVENT_DESIGN_DESIGN_HPP_

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/design_data.hpp"

namespace barnvent {

// The text of the `format` key of a design file of this version.
inline constexpr char kDesignFormat[] = "barnvent-design-1";
inline constexpr int kMinDesignStages = 2;
inline constexpr int kMaxFanCount = 32767;

// The figures of one fan model, as the catalogue holds them.
struct DesignFan {
  std::array<double, kPressureLevels> flow{};  // m3/s per fan at 0, 12.5, 25 Pa
  std::array<double, kPressureLevels> ver{};   // m3/s per kW at 0, 12.5, 25 Pa
  // The model's name (`name = "..."` in its table); empty for none.
  std::string name;
  bool operator==(const DesignFan&) const = default;
};

// One stage: how many fans of each model a..j it holds, all of them (the
// total, not what it adds to the stage before).
struct DesignStage {
  std::array<int, kModels> fans{};
  bool operator==(const DesignStage&) const = default;
};

using BinValues = std::array<double, kBins>;

struct DesignLocation {
  // As the user knows it ("South Bend IN"); empty for none.
  std::string name;
  // 1..10 for a city of the built-in bin file; 0 for the own location.
  int city = 0;
  // Hours per year in bins 1..15 and the upper bounds of the bins, C. After
  // reading a file both are always there (from the file, or else from the
  // data files); empty only in a design still to be completed.
  std::optional<BinValues> hours;
  std::optional<BinValues> bin_high;
  // Where hours that came from a weather station or an hourly weather file
  // were taken from (`source = "..."`); empty for none. Kept and written
  // back as it stands.
  std::string source;
  bool operator==(const DesignLocation&) const = default;
};

struct Design {
  double elevation = 0.0;         // m
  double ua = 0.0;                // W/K
  double fp = 0.0;                // W/K
  double electricity_cost = 0.0;  // $/kWh
  std::array<double, 3> heat{};   // a, b, c of a + b t + c t^2, W
  // The figures of the models the file gives (or, after reading, every
  // model a stage uses); empty for the others.
  std::array<std::optional<DesignFan>, kModels> fans;
  std::vector<DesignStage> stages;  // 2..6 of them
  std::vector<double> set_points;   // C, stages.size() - 1, strictly rising
  DesignLocation location;
  bool operator==(const Design&) const = default;
};

// The name of city c (1..10) as the city menu lists it, without the key
// letter and padding: "South Bend IN".
// REQUIRES: 1 <= c <= 10.
const char* CityName(int c);

// Whether any stage of `design` has a fan of model index `model` (0..9).
bool DesignUsesModel(const Design& design, int model);

}  // namespace barnvent

#endif  // BARNVENT_DESIGN_DESIGN_HPP_
