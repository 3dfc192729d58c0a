// A year of weather records as a weather file gives them, and the count of
// its hours in the bins of the folder's bin ranges.
#ifndef BARNVENT_WEATHER_HOURLY_WEATHER_HPP_
#define BARNVENT_WEATHER_HOURLY_WEATHER_HPP_

#include <string>
#include <vector>

#include "data/design_data.hpp"
#include "data/one_based.hpp"
#include "weather/decimal_number.hpp"

namespace barnvent {

inline constexpr int kHoursInYear = 8760;
inline constexpr int kHoursInLeapYear = 8784;

// One record: when it was taken and its dry-bulb temperature (C), as written.
struct WeatherRecord {
  int line = 0;  // 1-based line of the file
  int month = 0;
  int day = 0;
  int hour = 0;  // 1..24, the hour that ends at this time
  int minute = 0;
  DecimalNumber dry_bulb;
};

// The records of one file, in the file's order. Each stands for
// 1 / records_per_hour of an hour. The readers promise a valid date on every
// record (29 February included) and records in strictly rising time order.
struct HourlyWeather {
  std::string file;    // the name the file was read under
  std::string format;  // "EPW" or "TMY3 CSV"
  std::string place;   // the place the file names, maybe empty
  int records_per_hour = 1;
  int last_line = 0;  // the file's last line
  std::vector<WeatherRecord> records;
};

// The hours per year in each bin, bin 1 (coldest) to 15.
using BinCounts = Table<int, 1, kBins>;

// Counts the hours of `weather` in the bins whose upper bounds are the High
// values of `ranges`: bin k gets the records with High[k-1] < T <= High[k],
// bin 1 every T <= High[1] and bin 15 every T > High[14] (T is put in the
// first bin whose High is at or above it). T and the bounds are compared as
// decimal numbers, the bound being the shortest decimal of its double.
// The records of 29 February are left out. What is left must be a year,
// 8760 * records_per_hour records; sub-hourly counts are turned into whole
// hours adding up to 8760 by the largest remainder (the colder bin first on
// equal remainders).
// Throws WeatherError (status 65) naming the file when the count is not a
// year (or a leap year before 29 February is dropped), and the line of the
// first record beyond a leap year when there are more.
BinCounts CountBinHours(const HourlyWeather& weather,
                        const Table<BinRangeRecord, 1, kBins>& ranges);

// The days of `month` (1..12) in a leap year, 0 for another month.
int DaysInMonth(int month);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_HOURLY_WEATHER_HPP_
