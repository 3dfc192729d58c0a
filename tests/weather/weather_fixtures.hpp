// Years of weather records and bin ranges for the weather tests.
#ifndef BARNVENT_TESTS_WEATHER_WEATHER_FIXTURES_HPP_
#define BARNVENT_TESTS_WEATHER_WEATHER_FIXTURES_HPP_

#include <string>

#include "data/design_data.hpp"
#include "data/one_based.hpp"
#include "weather/hourly_weather.hpp"

namespace barnvent::testing {

// The ranges of the shipped Bin_Temp.Dat: -40 to -25, then steps of 5 C up
// to 40, and 40 to 50.
inline Table<BinRangeRecord, 1, kBins> DefaultRanges() {
  Table<BinRangeRecord, 1, kBins> ranges;
  ranges[1] = {-40, -25};
  for (int b = 2; b <= 14; ++b) ranges[b] = {-25.0 + 5 * (b - 2), -20.0 + 5 * (b - 2)};
  ranges[15] = {40, 50};
  return ranges;
}

// A year of `per_hour` records an hour, every one at `temperature`, with
// 29 February when `leap`. Lines count from 1.
inline HourlyWeather YearAt(const std::string& temperature, int per_hour = 1, bool leap = false) {
  HourlyWeather weather;
  weather.file = "year.epw";
  weather.records_per_hour = per_hour;
  int line = 0;
  for (int month = 1; month <= 12; ++month) {
    const int days = month == 2 && !leap ? 28 : DaysInMonth(month);
    for (int day = 1; day <= days; ++day) {
      for (int hour = 1; hour <= 24; ++hour) {
        for (int part = 1; part <= per_hour; ++part) {
          weather.records.push_back(
              {++line, month, day, hour, 60 * part / per_hour, *DecimalNumber::Parse(temperature)});
        }
      }
    }
  }
  return weather;
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_WEATHER_WEATHER_FIXTURES_HPP_
