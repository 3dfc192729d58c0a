// EnergyPlus weather (EPW) files: 8 header lines (LOCATION first, DATA
// PERIODS last), then one data row per record. Row fields 1 to 5 are year,
// month, day, hour (1..24) and minute; field 7 is the dry-bulb temperature in
// C, where 99.9 or more marks a missing value. The third field of the DATA
// PERIODS line is the number of records per hour.
#ifndef BARNVENT_WEATHER_EPW_READER_HPP_
#define BARNVENT_WEATHER_EPW_READER_HPP_

#include <string>
#include <string_view>

#include "weather/hourly_weather.hpp"

namespace barnvent {

// True when `text` (after a byte order mark) starts with a LOCATION line.
bool LooksLikeEpw(std::string_view text);

// The records of the EPW file `text`, read under the name `file`; place is
// the city, region and country of the LOCATION line with its latitude and
// longitude. Every data row must give a valid date and time after the row
// before it and a temperature from -90 to 70 C. The year plays no part: a
// typical year takes its months from different years. Empty lines at the end
// are ignored.
// Throws WeatherError (65) naming the file and the first offending line.
HourlyWeather ReadEpw(std::string_view text, const std::string& file);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_EPW_READER_HPP_
