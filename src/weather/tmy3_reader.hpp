// TMY3 CSV files: line 1 the station header (number, quoted name, state, UTC
// offset, latitude, longitude, elevation), line 2 the column names, then one
// row per hour whose first two fields are the date (MM/DD/YYYY) and the time
// (HH:MM, 01:00 to 24:00) and whose column named "Dry-bulb (C)" is the
// dry-bulb temperature in C.
#ifndef BARNVENT_WEATHER_TMY3_READER_HPP_
#define BARNVENT_WEATHER_TMY3_READER_HPP_

#include <string>
#include <string_view>

#include "weather/hourly_weather.hpp"

namespace barnvent {

// True when line 1 of `text` (after a byte order mark) is a station header of
// at least 7 fields beginning with the station number, and line 2 has a
// column named "Dry-bulb (C)".
bool LooksLikeTmy3(std::string_view text);

// The hourly records of the TMY3 CSV file `text`, read under the name `file`;
// place is the station number, name and state of line 1. Every row must give
// a valid date and time after the row before it and a temperature from -90 to
// 70 C; the year plays no part. Empty lines at the end are ignored.
// Throws WeatherError (65) naming the file and the first offending line.
HourlyWeather ReadTmy3(std::string_view text, const std::string& file);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_TMY3_READER_HPP_
