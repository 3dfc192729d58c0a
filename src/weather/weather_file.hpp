// A weather file on disk, of either format, read whole.
#ifndef BARNVENT_WEATHER_WEATHER_FILE_HPP_
#define BARNVENT_WEATHER_WEATHER_FILE_HPP_

#include <cstddef>
#include <string>

#include "data/file_system.hpp"
#include "weather/hourly_weather.hpp"

namespace barnvent {

// The largest weather or station file read: 64 MiB, far above a year of
// one-minute records.
inline constexpr std::size_t kMaxWeatherFileBytes = std::size_t{64} << 20;

// The bytes of `name` (relative to the folder of `fs`, or absolute), which
// must be a regular file, or a symbolic link to one, of at most
// kMaxWeatherFileBytes. A FIFO is never opened for reading, so it cannot
// block.
// Throws WeatherError: 66 when the file does not exist or cannot be opened or
// read, 65 when it is a directory, another kind of file or too large.
std::string ReadBoundedFile(FileSystem& fs, const std::string& name);

// The records of the weather file `name`: an EPW file when its first line is
// a LOCATION line, a TMY3 CSV file when its first two lines are a station
// header and column names (epw_reader.hpp, tmy3_reader.hpp).
// Throws WeatherError as ReadBoundedFile does, and 65 for a file of neither
// format or one that breaks its format.
HourlyWeather ReadWeatherFile(FileSystem& fs, const std::string& name);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_WEATHER_FILE_HPP_
