/*
 * Fills in a design's location from a weather station or an hourly weather file. The resolver
 * handed to the design reader calls Resolve, which first settles the bin ranges in a scratch
 * record, then has the weather layer count the hours in them, and last copies hours, bounds,
 * source and name into the location. Errors of the data and weather layers are turned into a
 * returned message.
 */
#include "design/weather_location.hpp"

#include <cstddef>
#include <cstring>
#include <string>

#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/runtime_error.hpp"
#include "weather/location_hours.hpp"
#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

// Returns the message of a problem, or nothing on success. The location is written only after the
// counting has succeeded, so a message leaves it as it was.
std::optional<std::string> Resolve(FileSystem& fs, const LocationReference& reference,
                                   DesignLocation& location) {
  if (location.hours) {
    return std::string(reference.station ? "location.station" : "location.weather_file") +
           " gives the hours already: leave out location.hours";
  }
  DesignData d;
  SetStartFileNames(d);
  try {
    // The bin file is read even when the design gives bin_high, because the design replaces only
    // the High of each range.
    LoadBuiltInBins(d, fs);
  } catch (const RuntimeError& error) {
    const std::string why = error.code() == kInvalidNumber  ? std::string("not a valid number")
                            : error.code() == kFileNotFound ? std::string("not found")
                                                            : std::strerror(error.code());
    return error.place() + ": " + why;
  }
  std::string ranges_from = d.BinTempFileName;
  if (location.bin_high) {
    ranges_from = "location.bin_high";
    // The record counts bins from 1, the design's arrays from 0: bin 1 takes element 0.
    for (int b = 1; b <= kBins; ++b) {
      d.BinRange[b].High = location.bin_high->at(static_cast<std::size_t>(b - 1));
    }
  }
  try {
    LocationHours found;
    if (reference.station) {
      const std::string number = std::to_string(*reference.station);
      if (!IsStationNumber(number)) return "location.station must be a six-digit station number";
      found = StationHours(fs, number, d.BinRange, ranges_from);
    } else {
      found = WeatherFileHours(fs, reference.weather_path.string(), d.BinRange);
      // The file is opened by weather_path, but the source keeps the path as written in the
      // design.
      found.source = *reference.weather_file;
    }
    BinValues hours{};
    BinValues high{};
    for (int b = 1; b <= kBins; ++b) {
      hours.at(static_cast<std::size_t>(b - 1)) = found.hours[b];
      high.at(static_cast<std::size_t>(b - 1)) = d.BinRange[b].High;
    }
    location.hours = hours;
    location.bin_high = high;
    location.source = found.source;
    if (location.name.empty()) {
      // Drops the 8 characters of "station ", so the name starts with the station number. This
      // relies on StationHours beginning its source with that word.
      location.name =
          reference.station ? found.source.substr(std::strlen("station ")) : found.place;
    }
  } catch (const WeatherError& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

}  // namespace

LocationResolver WeatherLocationResolver(FileSystem& fs) {
  return [&fs](const LocationReference& reference, DesignLocation& location) {
    return Resolve(fs, reference, location);
  };
}

DesignReadOptions WeatherDesignReadOptions(FileSystem& fs) {
  DesignReadOptions options;
  // The options carry the resolver's reference to `fs`, so `fs` must outlive them too.
  options.resolve_location = WeatherLocationResolver(fs);
  return options;
}

}  // namespace barnvent
