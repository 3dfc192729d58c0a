// The checks that both weather file readers make on the fields of a record.
#ifndef BARNVENT_WEATHER_RECORD_FIELDS_HPP_
#define BARNVENT_WEATHER_RECORD_FIELDS_HPP_

#include <optional>
#include <string>
#include <string_view>

#include "weather/decimal_number.hpp"
#include "weather/hourly_weather.hpp"
#include "weather/text_lines.hpp"

namespace barnvent {

// The whole number `text` writes (digits only, no sign), or nothing.
std::optional<int> ParseCount(std::string_view text);

// The dry-bulb temperature of `field` on line `line` of `file`.
// Throws WeatherError (65) at the field when it is empty ("missing"), not a
// number, at or above `missing_from` when that is given (the format's mark of
// a missing value), or outside -90..70 C.
DecimalNumber ReadDryBulb(const Field& field, const std::string& file, int line,
                          const std::optional<DecimalNumber>& missing_from);

// Adds `record` to `weather` once its date and time are valid (month 1..12, a
// day of that month, 29 February included, hour 1..24, minute 0..60) and it
// comes after the record before it. `date_column` places a message.
// Throws WeatherError (65) at the record's line otherwise.
void AddRecord(HourlyWeather& weather, const WeatherRecord& record, int date_column);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_RECORD_FIELDS_HPP_
