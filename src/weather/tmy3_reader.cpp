#include "weather/tmy3_reader.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "weather/record_fields.hpp"
#include "weather/text_lines.hpp"
#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

constexpr std::string_view kDryBulbColumn = "Dry-bulb (C)";
constexpr std::size_t kStationHeaderFields = 7;

bool AllDigits(std::string_view text) {
  // all_of is true for an empty range, so empty text needs its own test.
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The column of the dry-bulb temperature on line 2, when it has one.
std::optional<std::size_t> DryBulbColumn(std::string_view line) {
  // The name must match exactly, letter case included; the first match wins, and the index
  // returned is 0-based.
  const std::vector<Field> names = SplitFields(line);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].text == kDryBulbColumn) return i;
  }
  return std::nullopt;
}

// Splits "a<sep>b<sep>c" into the numbers of its parts; false unless there
// are exactly `count` parts, each a whole number.
bool SplitNumbers(std::string_view text, char separator, int* values, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    const bool last = i + 1 == count;
    // The last part takes all that remains, so a separator too many ends up in it and ParseCount
    // refuses it: "1/2/3/4" with count 3 leaves "3/4". On failure, values may already hold the
    // earlier parts.
    const std::size_t end = last ? text.size() : text.find(separator);
    if (end == std::string_view::npos) return false;
    const std::optional<int> value = ParseCount(text.substr(0, end));
    if (!value) return false;
    values[i] = *value;
    if (!last) text.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace

bool LooksLikeTmy3(std::string_view text) {
  LineCursor lines(text);
  std::string_view header;
  std::string_view names;
  if (!lines.Next(header) || !lines.Next(names)) return false;
  const std::vector<Field> station = SplitFields(header);
  // The size is tested before the first field's digits and the column search, so the cheaper tests
  // settle most other text.
  return station.size() >= kStationHeaderFields && AllDigits(station[0].text) &&
         DryBulbColumn(names).has_value();
}

HourlyWeather ReadTmy3(std::string_view text, const std::string& file) {
  HourlyWeather weather;
  weather.file = file;
  weather.format = "TMY3 CSV";
  LineCursor lines(text);
  std::string_view line;
  if (!lines.Next(line)) throw BadData(file, 0, 0, "is empty");
  const std::vector<Field> station = SplitFields(line);
  // The place is only descriptive, so a shorter station line leaves it empty and reading goes on.
  if (station.size() >= 3) {
    weather.place = std::string(station[0].text) + " " + std::string(station[1].text) + ", " +
                    std::string(station[2].text);
  }
  if (!lines.Next(line)) throw BadData(file, 0, 0, "ends before its column names");
  const std::optional<std::size_t> dry_bulb = DryBulbColumn(line);
  if (!dry_bulb) {
    throw BadData(file, lines.number(), 0,
                  "no column named \"" + std::string(kDryBulbColumn) + "\"");
  }

  // A guess from 20 characters a row, capped at a year: 1000 characters reserve room for 51
  // records. The vector still grows if more rows come.
  weather.records.reserve(std::min(static_cast<std::size_t>(kHoursInYear), text.size() / 20 + 1));
  // The order matters: Next would hand out the empty lines at the end as rows of one empty field.
  while (!lines.OnlyEmptyLinesLeft() && lines.Next(line)) {
    const int number = lines.number();
    const std::vector<Field> fields = SplitFields(line);
    if (fields.size() <= *dry_bulb) {
      throw BadData(file, number, 0,
                    "row has " + std::to_string(fields.size()) +
                        " fields; the dry-bulb temperature is field " +
                        std::to_string(*dry_bulb + 1));
    }
    WeatherRecord record;
    record.line = number;
    int date[3] = {};
    int time[2] = {};
    // When the temperature is column 0, a row of one field passes the test above; the size test
    // here protects fields[1] below.
    if (fields.size() < 2 || !SplitNumbers(fields[0].text, '/', date, 3)) {
      throw BadData(file, number, fields[0].column,
                    "\"" + std::string(fields[0].text) + "\" is not a date MM/DD/YYYY");
    }
    if (!SplitNumbers(fields[1].text, ':', time, 2)) {
      throw BadData(file, number, fields[1].column,
                    "\"" + std::string(fields[1].text) + "\" is not a time HH:MM");
    }
    // The year in date[2] must be a whole number but is not kept, so it plays no part in the time
    // order.
    record.month = date[0];
    record.day = date[1];
    record.hour = time[0];
    record.minute = time[1];
    // No missing-value mark is given for this format, so only the emptiness, number and range
    // checks apply.
    record.dry_bulb = ReadDryBulb(fields[*dry_bulb], file, number, std::nullopt);
    AddRecord(weather, record, fields[0].column);
  }
  // Empty lines at the end are not walked, so this is the last row's line, or 2 when there are no
  // rows.
  weather.last_line = lines.number();
  return weather;
}

}  // namespace barnvent
