// The station catalogue: the bin hours of the typical-year weather stations,
// counted once from their hourly files for the ranges the catalogue names.
//
// The file is tab-separated text with LF or CR LF line ends. Line 1 names the
// columns: usaf, name, state, latitude, longitude, elevation_m, then 15 bin
// columns h_<Low>_<High> (h_-40_-25 ... h_40_50) whose names give the bin
// ranges the hours were counted for. Every further line is one station: its
// six-digit number, name, state, latitude and longitude (degrees, north and
// east positive), elevation (m) and its whole hours in bins 1 to 15.
#ifndef BARNVENT_WEATHER_STATION_CATALOG_HPP_
#define BARNVENT_WEATHER_STATION_CATALOG_HPP_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "data/one_based.hpp"
#include "weather/hourly_weather.hpp"

namespace barnvent {

inline constexpr char kStationFileName[] = "Stations.tsv";

struct Station {
  std::string number;
  std::string name;
  std::string state;
  double latitude = 0.0;   // degrees north
  double longitude = 0.0;  // degrees east
  double elevation = 0.0;  // m
  BinCounts hours;
};

// A station and its distance from a place.
struct NearStation {
  const Station* station = nullptr;
  double distance_km = 0.0;
};

class StationCatalog {
 public:
  // The catalogue in `text`, read under the name `file`.
  // Throws WeatherError (65) naming the file and line of the first line that
  // breaks the form above (wrong column names, a field missing or too many,
  // a number that is not one, a latitude outside -90..90 or longitude
  // outside -180..180, hours that are negative or do not add up to 8760).
  static StationCatalog Parse(std::string_view text, const std::string& file);

  // The catalogue file `name` (read as weather_file.hpp's ReadBoundedFile).
  static StationCatalog Read(FileSystem& fs, const std::string& name);

  const std::vector<Station>& stations() const { return stations_; }
  // The bin ranges the hours were counted for.
  const Table<BinRangeRecord, 1, kBins>& ranges() const { return ranges_; }

  // The station numbered `number`, or nullptr.
  const Station* Find(std::string_view number) const;

  // The stations, in catalogue order, whose name contains `text`, whose state
  // is `text`, or whose number starts with `text`, letter case ignored.
  // REQUIRES: text is not empty.
  std::vector<const Station*> Search(std::string_view text) const;

  // The `count` stations nearest to (latitude, longitude) by great-circle
  // distance, nearest first; equal distances in catalogue order.
  std::vector<NearStation> Nearest(double latitude, double longitude, std::size_t count) const;

 private:
  std::vector<Station> stations_;
  Table<BinRangeRecord, 1, kBins> ranges_;
};

// The great-circle distance in km between two places given in degrees, on a
// sphere of the Earth's mean radius, 6371.0 km (haversine formula).
double GreatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2);

// True when `a` and `b` are the same 15 ranges, bound for bound.
bool SameBinRanges(const Table<BinRangeRecord, 1, kBins>& a,
                   const Table<BinRangeRecord, 1, kBins>& b);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_STATION_CATALOG_HPP_
