// The bin hours of a location named by a station number or a weather file:
// what `weather show`, `weather use` and a design file's location resolve.
#ifndef BARNVENT_WEATHER_LOCATION_HOURS_HPP_
#define BARNVENT_WEATHER_LOCATION_HOURS_HPP_

#include <string>
#include <string_view>

#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "data/one_based.hpp"
#include "weather/hourly_weather.hpp"
#include "weather/station_catalog.hpp"

namespace barnvent {

struct LocationHours {
  BinCounts hours;
  // Where the hours come from, in words: "station 723170 GREENSBORO
  // PIEDMONT TRIAD INT, NC" or "file.epw (EPW, 1 record per hour)".
  std::string source;
  // Where the place is, when known: "36.100 N, 79.950 W, 273 m" for a
  // station, the file's own description of its place otherwise.
  std::string place;
};

// True for a six-digit station number; anything else names a file.
bool IsStationNumber(std::string_view text);

// The installed station catalogue (data/installed_data.hpp) and its path.
// Throws WeatherError: 66 when no installed folder holds it, as
// StationCatalog::Read otherwise.
StationCatalog ReadInstalledCatalog(FileSystem& fs, std::string* path = nullptr);

// The hours of station `number` from the installed catalogue.
// Throws WeatherError (65) naming the catalogue when it has no such station,
// and naming `bin_file` when `ranges` (that file's bin ranges) differ from
// the catalogue's, since the station's hours were counted for those only.
LocationHours StationHours(FileSystem& fs, std::string_view number,
                           const Table<BinRangeRecord, 1, kBins>& ranges,
                           const std::string& bin_file);

// The hours of the weather file `file` (weather_file.hpp) counted in `ranges`.
LocationHours WeatherFileHours(FileSystem& fs, const std::string& file,
                               const Table<BinRangeRecord, 1, kBins>& ranges);

// StationHours when IsStationNumber(source), WeatherFileHours otherwise.
LocationHours ResolveLocationHours(FileSystem& fs, const std::string& source,
                                   const Table<BinRangeRecord, 1, kBins>& ranges,
                                   const std::string& bin_file);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_LOCATION_HOURS_HPP_
