// The locations a sweep can take: `city:K` (one of the ten cities, K = 1..10),
// `own` (the own location of the folder), `station:NUMBER` (a catalogue
// station), `file:PATH` (an hourly weather file), `stations:STATE` (every
// catalogue station of a state) and `stations:all`.
#ifndef BARNVENT_SWEEP_SWEEP_LOCATION_HPP_
#define BARNVENT_SWEEP_SWEEP_LOCATION_HPP_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/one_based.hpp"

namespace barnvent {

enum class LocationKind { kCity, kOwn, kStation, kFile, kStationsOfState, kAllStations };

// One entry of a `location` list, as written.
struct LocationChoice {
  LocationKind kind = LocationKind::kCity;
  int city = 0;              // 1..10 for kCity
  std::int64_t station = 0;  // the number for kStation
  std::string text;          // the path (kFile) or the state (kStationsOfState)
};

// Parses the comma-separated `location` VALUES. Throws SweepUsageError for
// an empty entry, an unknown form, a city out of 1..10, a station that is not
// a whole number, or an empty path or state.
std::vector<LocationChoice> ParseLocationValues(std::string_view text);

// One location of the sweep, resolved to the hours the calculation uses.
struct SweepLocation {
  std::string label;  // the value column of the sweep: "city:4", "station:723170", ...
  // 1..10 for a city (its column of the design's bin hours), 11 for every
  // other location, whose hours are `hours`.
  std::int16_t city_index = 11;
  Table<double, 1, 15> hours;
};

}  // namespace barnvent

#endif  // BARNVENT_SWEEP_SWEEP_LOCATION_HPP_
