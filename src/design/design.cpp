/*
 * Answers two lookups: the name of a built-in city and whether a design uses a fan model.
 */
#include "design/design.hpp"

namespace barnvent {

const char* CityName(int c) {
  static constexpr std::array<const char*, kCities> kNames = {
      "Tucson AZ", "Denver CO", "Orlando FL",  "South Bend IN", "Fort Knox KY",
      "Laurel MD", "Duluth MN", "Billings MT", "Syracuse NY",   "Eugene OR"};
  // City 1 is slot 0. For c = 0 the cast gives a huge index, and at throws.
  return kNames.at(static_cast<std::size_t>(c - 1));
}

bool DesignUsesModel(const Design& design, int model) {
  for (const DesignStage& stage : design.stages) {
    if (stage.fans.at(static_cast<std::size_t>(model)) > 0) return true;
  }
  return false;
}

}  // namespace barnvent
