// Counting a year of records into the bins of the folder's ranges.
#include "weather/hourly_weather.hpp"

#include <gtest/gtest.h>

#include <string>

#include "weather/weather_error.hpp"
#include "weather/weather_fixtures.hpp"

namespace barnvent {
namespace {

using testing::DefaultRanges;
using testing::YearAt;

int Total(const BinCounts& hours) {
  int total = 0;
  for (int b = 1; b <= kBins; ++b) total += hours[b];
  return total;
}

// The bin each reading belongs to: a reading on a bound goes to the lower
// bin, the coldest and warmest bins take everything beyond the bounds.
TEST(CountBinHours, ReadingOnABoundCountsInTheLowerBin) {
  struct Case {
    const char* reading;
    int bin;
  } const kCases[] = {
      {"-90", 1},   {"-25.0", 1},  {"-25", 1},      {"-24.99", 2}, {"-20.00", 2}, {"-5.0", 5},
      {"-5", 5},    {"-4.9", 6},   {"-0.0", 6},     {"0", 6},      {"0.01", 7},   {"5.0", 7},
      {"10.05", 9}, {"35", 13},    {"40.0", 14},    {"40.01", 15}, {"50.0", 15},  {"70", 15},
      {"-5e0", 5},  {"-0.5e1", 5}, {"-49.9e-1", 6},
  };
  for (const auto& c : kCases) {
    HourlyWeather weather = YearAt("12.3");  // bin 9
    weather.records[100].dry_bulb = *DecimalNumber::Parse(c.reading);
    const BinCounts hours = CountBinHours(weather, DefaultRanges());
    EXPECT_EQ(hours[c.bin], c.bin == 9 ? 8760 : 1) << "case " << c.reading;
    EXPECT_EQ(hours[9], c.bin == 9 ? 8760 : 8759) << "case " << c.reading;
    EXPECT_EQ(Total(hours), 8760) << "case " << c.reading;
  }
}

// Ranges other than the defaults, with a bound that is not a binary fraction:
// 2.3 read from the bin file takes a reading of 2.3 into its bin, and one of
// 2.30000000000000001, which reads as the same double, into the next.
TEST(CountBinHours, FollowsTheFoldersOwnRanges) {
  Table<BinRangeRecord, 1, kBins> ranges;
  for (int b = 1; b <= kBins; ++b) ranges[b] = {2.0 * b - 12, 2.0 * b - 10};
  ranges[6].High = 2.3;
  ranges[7].Low = 2.3;
  HourlyWeather weather = YearAt("-30");  // below every bound: bin 1
  weather.records[0].dry_bulb = *DecimalNumber::Parse("2.3");
  weather.records[1].dry_bulb = *DecimalNumber::Parse("2.30000000000000001");
  weather.records[2].dry_bulb = *DecimalNumber::Parse("55");
  const BinCounts hours = CountBinHours(weather, ranges);
  EXPECT_EQ(hours[6], 1);
  EXPECT_EQ(hours[7], 1);
  EXPECT_EQ(hours[15], 1);
  EXPECT_EQ(hours[1], 8757);
}

TEST(CountBinHours, LeapYearDropsTheTwentyNinthOfFebruary) {
  HourlyWeather weather = YearAt("20.5", 1, /*leap=*/true);  // bin 11
  ASSERT_EQ(weather.records.size(), 8784u);
  for (WeatherRecord& r : weather.records) {
    if (r.month == 2 && r.day == 29) r.dry_bulb = *DecimalNumber::Parse("-30");
  }
  const BinCounts hours = CountBinHours(weather, DefaultRanges());
  EXPECT_EQ(hours[11], 8760);
  EXPECT_EQ(hours[1], 0);
}

// Quarter-hourly records: the fractions of hours are rounded so that the
// bins add up to 8760, the largest fractions first, the colder bin first on
// equal fractions. Worked by hand: 1, 2, 3 and 35034 records are 0.25, 0.5,
// 0.75 and 8758.5 h; whole parts 8758, two hours left, to the fraction 0.75
// (bin 8) and then the first of the two 0.5 (bin 7 before bin 9).
TEST(CountBinHours, SubHourlyFractionsGoByLargestRemainder) {
  HourlyWeather weather = YearAt("12", 4);  // bin 9
  ASSERT_EQ(weather.records.size(), 35040u);
  weather.records[0].dry_bulb = *DecimalNumber::Parse("-3");  // bin 6
  for (int i = 1; i <= 2; ++i) weather.records[i].dry_bulb = *DecimalNumber::Parse("3");
  for (int i = 3; i <= 5; ++i) weather.records[i].dry_bulb = *DecimalNumber::Parse("7");
  const BinCounts hours = CountBinHours(weather, DefaultRanges());
  EXPECT_EQ(hours[6], 0);
  EXPECT_EQ(hours[7], 1);
  EXPECT_EQ(hours[8], 1);
  EXPECT_EQ(hours[9], 8758);
  EXPECT_EQ(Total(hours), 8760);
}

TEST(CountBinHours, HalfHourlyYearGivesTheHoursOfItsHalves) {
  HourlyWeather weather = YearAt("-12", 2);  // bin 4
  // 8761 half hours at 17 C: 4380.5 h against 4379.5 h; the tie of halves
  // goes to the colder bin.
  for (int i = 0; i < 8761; ++i)
    weather.records[static_cast<std::size_t>(i)].dry_bulb = *DecimalNumber::Parse("17");
  const BinCounts hours = CountBinHours(weather, DefaultRanges());
  EXPECT_EQ(hours[4], 4380);
  EXPECT_EQ(hours[10], 4380);
}

TEST(CountBinHours, RefusesACountThatIsNotAYear) {
  struct Case {
    const char* name;
    HourlyWeather weather;
    const char* message;
  };
  HourlyWeather short_year = YearAt("1");
  short_year.records.pop_back();
  HourlyWeather long_year = YearAt("1");
  long_year.records.push_back(long_year.records.back());
  HourlyWeather over_leap = YearAt("1", 1, true);
  over_leap.records.push_back(over_leap.records.back());
  over_leap.records.back().line = 9000;
  HourlyWeather feb29_in_year = YearAt("1", 1, true);
  feb29_in_year.records.resize(8760);
  HourlyWeather half_short = YearAt("1", 2);
  half_short.records.pop_back();
  const Case kCases[] = {
      {"one hour short", short_year,
       "year.epw: 8759 hourly records; a year has 8760 (8784 in a leap year)"},
      {"one hour over", long_year,
       "year.epw: 8761 hourly records; a year has 8760 (8784 in a leap year)"},
      {"beyond a leap year", over_leap,
       "year.epw:9000: 8785 hourly records; a year has 8760 (8784 in a leap year)"},
      {"leap day in a short year", feb29_in_year,
       "year.epw: 8760 hourly records, 24 of them on 29 February, left out; a year has 8760 "
       "(8784 in a leap year)"},
      {"half-hourly one short", half_short,
       "year.epw: 17519 records at 2 per hour; a year has 17520 (17568 in a leap year)"},
  };
  for (const Case& c : kCases) {
    try {
      CountBinHours(c.weather, DefaultRanges());
      ADD_FAILURE() << "case " << c.name << ": no error";
    } catch (const WeatherError& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << "case " << c.name;
      EXPECT_EQ(e.status(), 65) << "case " << c.name;
    }
  }
}

}  // namespace
}  // namespace barnvent
