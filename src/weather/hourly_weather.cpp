#include "weather/hourly_weather.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>

#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

std::string RecordCountMessage(std::size_t count, int per_hour, std::size_t leap_day = 0) {
  const std::string unit =
      per_hour == 1 ? "hourly records" : "records at " + std::to_string(per_hour) + " per hour";
  const std::string dropped =
      leap_day == 0 ? "" : ", " + std::to_string(leap_day) + " of them on 29 February, left out";
  return std::to_string(count) + " " + unit + dropped + "; a year has " +
         std::to_string(kHoursInYear * per_hour) + " (" +
         std::to_string(kHoursInLeapYear * per_hour) + " in a leap year)";
}

}  // namespace

int DaysInMonth(int month) {
  constexpr std::array<int, 12> kDays = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month >= 1 && month <= 12 ? kDays[static_cast<std::size_t>(month - 1)] : 0;
}

BinCounts CountBinHours(const HourlyWeather& weather,
                        const Table<BinRangeRecord, 1, kBins>& ranges) {
  const int per_hour = weather.records_per_hour;
  const std::size_t year = static_cast<std::size_t>(kHoursInYear) * per_hour;
  const std::size_t leap_year = static_cast<std::size_t>(kHoursInLeapYear) * per_hour;
  if (weather.records.size() > leap_year) {
    throw BadData(weather.file, weather.records[leap_year].line, 0,
                  RecordCountMessage(weather.records.size(), per_hour));
  }

  std::array<DecimalNumber, kBins - 1> highs;
  for (int b = 1; b < kBins; ++b) {
    highs[static_cast<std::size_t>(b - 1)] = DecimalNumber::FromDouble(ranges[b].High);
  }

  std::array<long, kBins> records_in_bin{};
  std::size_t counted = 0;
  for (const WeatherRecord& record : weather.records) {
    if (record.month == 2 && record.day == 29) continue;
    const auto bin = std::find_if(highs.begin(), highs.end(), [&](const DecimalNumber& high) {
      return record.dry_bulb <= high;
    });
    ++records_in_bin[static_cast<std::size_t>(bin - highs.begin())];
    ++counted;
  }
  // A year, or a leap year once its 29 February is out; a leap year that
  // still has a day too many is as wrong as a year with one too few.
  if (counted != year || (weather.records.size() != year && weather.records.size() != leap_year)) {
    throw BadData(
        weather.file, 0, 0,
        RecordCountMessage(weather.records.size(), per_hour, weather.records.size() - counted));
  }

  BinCounts hours;
  std::array<long, kBins> remainder{};
  int whole = 0;
  for (int b = 1; b <= kBins; ++b) {
    const auto slot = static_cast<std::size_t>(b - 1);
    hours[b] = static_cast<int>(records_in_bin[slot] / per_hour);
    remainder[slot] = records_in_bin[slot] % per_hour;
    whole += hours[b];
  }
  // The hours lost to the fractions go, one each, to the bins with the
  // largest fractions; a stable order keeps the colder bin first on a tie.
  std::array<int, kBins> order{};
  std::iota(order.begin(), order.end(), 1);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return remainder[static_cast<std::size_t>(a - 1)] > remainder[static_cast<std::size_t>(b - 1)];
  });
  for (int i = 0; whole < kHoursInYear; ++i, ++whole) ++hours[order[static_cast<std::size_t>(i)]];
  return hours;
}

}  // namespace barnvent
