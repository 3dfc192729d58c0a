/*
 * Turns the text of record fields into checked values and appends records to an HourlyWeather.
 * AddRecord tests an assembled record first on its own and then against the last one stored. It
 * changes the weather only after both tests pass, so the stored records stay valid and in rising
 * order.
 */
#include "weather/record_fields.hpp"

#include <charconv>
#include <cstdio>
#include <system_error>

#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

const DecimalNumber& LowestTemperature() {
  static const DecimalNumber lowest = *DecimalNumber::Parse("-90");
  return lowest;
}

const DecimalNumber& HighestTemperature() {
  static const DecimalNumber highest = *DecimalNumber::Parse("70");
  return highest;
}

// One number for the record's time, rising with it.
long TimeKey(const WeatherRecord& r) {
  // Each multiplier is one more than the largest valid value of the next field (31, 24, 60), so no
  // field spills into another. 01/01 01:60 gives 50446 and 01/01 02:00 gives 50447. The order
  // holds only for fields in range.
  return (((static_cast<long>(r.month) * 32 + r.day) * 25 + r.hour) * 61) + r.minute;
}

std::string DescribeTime(const WeatherRecord& r) {
  // Four values of nine digits, the longest ParseCount gives, and three separators make 39
  // characters; the terminator fills the 40.
  char text[40];
  std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", r.month, r.day, r.hour, r.minute);
  return text;
}

}  // namespace

std::optional<int> ParseCount(std::string_view text) {
  // Nine digits reach at most 999999999, which fits a 32-bit int.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  const std::from_chars_result result =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end test refuses "12a"; it also
  // accepts a minus, so "-0" needs its own test.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || text[0] == '-') {
    return std::nullopt;
  }
  return value;
}

DecimalNumber ReadDryBulb(const Field& field, const std::string& file, int line,
                          const std::optional<DecimalNumber>& missing_from) {
  if (field.text.empty()) throw BadData(file, line, field.column, "missing dry-bulb temperature");
  const std::optional<DecimalNumber> value = DecimalNumber::Parse(field.text);
  const std::string quoted = std::string("\"").append(field.text).append("\"");
  if (!value) {
    throw BadData(file, line, field.column, "dry-bulb temperature " + quoted + " is not a number");
  }
  // Tested before the range, so that a mark such as 99.9 is reported as missing and not as above
  // 70.
  if (missing_from && *value >= *missing_from) {
    throw BadData(file, line, field.column,
                  "missing dry-bulb temperature (" + std::string(field.text) + ")");
  }
  if (*value < LowestTemperature() || *value > HighestTemperature()) {
    throw BadData(file, line, field.column,
                  "dry-bulb temperature " + std::string(field.text) + " is outside -90 to 70 C");
  }
  return *value;
}

void AddRecord(HourlyWeather& weather, const WeatherRecord& record, int date_column) {
  const bool valid = record.month >= 1 && record.month <= 12 && record.day >= 1 &&
                     record.day <= DaysInMonth(record.month) && record.hour >= 1 &&
                     record.hour <= 24 && record.minute >= 0 && record.minute <= 60;
  if (!valid) {
    throw BadData(weather.file, record.line, date_column,
                  "not a valid date and time (" + DescribeTime(record) + ")");
  }
  // Runs after the validity test, which TimeKey relies on. Equal times are refused too, so a
  // repeated record cannot be counted twice.
  if (!weather.records.empty() && TimeKey(record) <= TimeKey(weather.records.back())) {
    throw BadData(weather.file, record.line, date_column,
                  "record out of time order (" + DescribeTime(record) + " after " +
                      DescribeTime(weather.records.back()) + ")");
  }
  weather.records.push_back(record);
}

}  // namespace barnvent
