/*
 * Turns the text that names a location into bin hours and two descriptions, by one of two routes.
 * Six digits lead to the installed catalogue, whose stored hours are copied once the caller's bin
 * ranges prove equal to the catalogue's. Other text is read as a weather file, whose records are
 * counted in the caller's ranges. Both routes fill the same LocationHours, and failures leave as
 * exceptions.
 */
#include "weather/location_hours.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/installed_data.hpp"
#include "text/number_format.hpp"
#include "weather/weather_error.hpp"
#include "weather/weather_file.hpp"

namespace barnvent {
namespace {

// The sign moves into the letter: -79.95 with 'E' and 'W' gives "79.950 W", and 0 takes the
// positive letter.
std::string Degrees(double value, char positive, char negative) {
  std::string text = FormatReal(std::abs(value), 0, 3);
  return text + " " + (value < 0 ? negative : positive);
}

}  // namespace

// A file named with exactly six digits is taken for a station; a path such as ./723170 still
// reaches it, since its length differs.
bool IsStationNumber(std::string_view text) {
  return text.size() == 6 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

StationCatalog ReadInstalledCatalog(FileSystem& fs, std::string* path) {
  const std::optional<std::string> found = FindInstalledFile(fs, kStationFileName);
  if (!found) {
    const std::string folders = InstalledFoldersText(fs);
    throw WeatherError(kCannotReadStatus,
                       std::string(kStationFileName) + ": the station catalogue is not installed" +
                           (folders.empty() ? std::string() : " (looked in " + folders + ")"));
  }
  // Set before the read, so the caller has the path even when Read throws.
  if (path != nullptr) *path = *found;
  return StationCatalog::Read(fs, *found);
}

LocationHours StationHours(FileSystem& fs, std::string_view number,
                           const Table<BinRangeRecord, 1, kBins>& ranges,
                           const std::string& bin_file) {
  std::string path;
  const StationCatalog catalog = ReadInstalledCatalog(fs, &path);
  // Points into the local catalogue, so what the result needs is copied out before returning.
  const Station* station = catalog.Find(number);
  if (station == nullptr) {
    throw BadData(path, 0, 0, "no station numbered " + std::string(number));
  }
  // Stored hours are totals per bin and cannot be recounted for other bounds, so differing ranges
  // are refused.
  if (!SameBinRanges(ranges, catalog.ranges())) {
    throw BadData(bin_file, 0, 0,
                  "has other bin ranges than those the station hours were counted for; "
                  "use an hourly weather file (EPW or TMY3 CSV) of the station instead");
  }
  LocationHours location;
  location.hours = station->hours;
  location.source = "station " + station->number + " " + station->name + ", " + station->state;
  location.place = Degrees(station->latitude, 'N', 'S') + ", " +
                   Degrees(station->longitude, 'E', 'W') + ", " +
                   FormatReal(station->elevation, 0, 0) + " m";
  return location;
}

LocationHours WeatherFileHours(FileSystem& fs, const std::string& file,
                               const Table<BinRangeRecord, 1, kBins>& ranges) {
  const HourlyWeather weather = ReadWeatherFile(fs, file);
  LocationHours location;
  location.hours = CountBinHours(weather, ranges);
  location.source = file + " (" + weather.format + ", " + std::to_string(weather.records_per_hour) +
                    (weather.records_per_hour == 1 ? " record" : " records") + " per hour)";
  location.place = weather.place;
  return location;
}

LocationHours ResolveLocationHours(FileSystem& fs, const std::string& source,
                                   const Table<BinRangeRecord, 1, kBins>& ranges,
                                   const std::string& bin_file) {
  if (IsStationNumber(source)) return StationHours(fs, source, ranges, bin_file);
  return WeatherFileHours(fs, source, ranges);
}

}  // namespace barnvent
