/*
 * Turns the text of an EPW weather file into an HourlyWeather. ReadEpw takes the eight header
 * lines first, keeping the place from the first and the records per hour from the last, then reads
 * one record from each data row and passes it to AddRecord. A single LineCursor runs through
 * header and rows, so its line number serves both the error messages and the records. Malformed
 * input ends the read with a BadData exception, and no partial result is returned.
 */
#include "weather/epw_reader.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "weather/record_fields.hpp"
#include "weather/text_lines.hpp"
#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

constexpr int kHeaderLines = 8;
constexpr int kMaxRecordsPerHour = 60;
// Field numbers of a data row, counted from 1.
constexpr std::size_t kMonthField = 2;
constexpr std::size_t kMinuteField = 5;
constexpr std::size_t kDryBulbField = 7;

// Numbers count from 1, and 0 must not be passed. A field past the end reads as empty, so a short
// LOCATION line shortens the description instead of failing.
std::string_view FieldText(const std::vector<Field>& fields, std::size_t number) {
  return number <= fields.size() ? fields[number - 1].text : std::string_view();
}

// Joins fields 2 to 4, leaving out placeholders, and adds the coordinates only when both are
// present: "Ames", "-", "USA" with 42.0 and -93.6 gives "Ames, USA (42.0, -93.6)".
std::string DescribeLocation(const std::vector<Field>& fields) {
  std::string place;
  for (std::size_t number = 2; number <= 4; ++number) {
    const std::string_view part = FieldText(fields, number);
    if (part.empty() || part == "-" || part == "unknown") continue;
    if (!place.empty()) place += ", ";
    place += part;
  }
  const std::string_view latitude = FieldText(fields, 7);
  const std::string_view longitude = FieldText(fields, 8);
  if (!latitude.empty() && !longitude.empty()) {
    if (!place.empty()) place += " ";
    place.append("(").append(latitude).append(", ").append(longitude).append(")");
  }
  return place;
}

int ReadRecordsPerHour(std::string_view line, const std::string& file, int number) {
  const std::vector<Field> fields = SplitFields(line);
  if (fields.empty() || fields[0].text != "DATA PERIODS") {
    throw BadData(file, number, 1,
                  "expected the DATA PERIODS line, the last of the 8 header lines");
  }
  if (fields.size() < 3) {
    throw BadData(file, number, 0, "DATA PERIODS line without the number of records per hour");
  }
  const std::optional<int> per_hour = ParseCount(fields[2].text);
  // ReadEpw relies on this range: it multiplies the count as a size_t, where a negative value
  // would turn into a huge one.
  if (!per_hour || *per_hour < 1 || *per_hour > kMaxRecordsPerHour) {
    throw BadData(file, number, fields[2].column,
                  "records per hour must be a whole number from 1 to 60, not \"" +
                      std::string(fields[2].text) + "\"");
  }
  return *per_hour;
}

}  // namespace

bool LooksLikeEpw(std::string_view text) {
  LineCursor lines(text);
  std::string_view first;
  return lines.Next(first) && first.starts_with("LOCATION,");
}

HourlyWeather ReadEpw(std::string_view text, const std::string& file) {
  HourlyWeather weather;
  weather.file = file;
  weather.format = "EPW";
  LineCursor lines(text);
  std::string_view line;
  for (int header = 1; header <= kHeaderLines; ++header) {
    if (!lines.Next(line)) {
      throw BadData(file, 0, 0, "ends within the 8 header lines");
    }
    if (header == 1) weather.place = DescribeLocation(SplitFields(line));
    if (header == kHeaderLines)
      weather.records_per_hour = ReadRecordsPerHour(line, file, lines.number());
  }

  const std::optional<DecimalNumber> missing_from = DecimalNumber::Parse("99.9");
  // Room for a year of records, but never more than the text can hold (a
  // row takes at least a dozen characters), whatever its header claims.
  weather.records.reserve(std::min(
      static_cast<std::size_t>(kHoursInYear) * weather.records_per_hour, text.size() / 12 + 1));
  // The test for trailing empty lines comes first, so they end the loop instead of being read as
  // rows. An empty line with more text after it is still taken as a row.
  while (!lines.OnlyEmptyLinesLeft() && lines.Next(line)) {
    const int number = lines.number();
    const std::vector<Field> fields = SplitFields(line);
    // This check must precede the indexing below, which reaches up to field 7 without a test of
    // its own.
    if (fields.size() < kDryBulbField) {
      throw BadData(file, number, 0,
                    "row has " + std::to_string(fields.size()) +
                        " fields; the dry-bulb temperature is field 7");
    }
    WeatherRecord record;
    record.line = number;
    // The order must match fields 2 to 5 of the row, since the loop stores field f through parts[f
    // - 2]: month comes from field 2, minute from field 5.
    int* const parts[] = {&record.month, &record.day, &record.hour, &record.minute};
    for (std::size_t f = kMonthField; f <= kMinuteField; ++f) {
      const Field& field = fields[f - 1];
      const std::optional<int> value = ParseCount(field.text);
      if (!value) {
        throw BadData(file, number, field.column,
                      "\"" + std::string(field.text) + "\" is not a whole number");
      }
      *parts[f - kMonthField] = *value;
    }
    // The bound is passed as an exact decimal because 99.9 has no exact double.
    record.dry_bulb = ReadDryBulb(fields[kDryBulbField - 1], file, number, missing_from);
    // Needs records_per_hour already set in weather, which the header loop has done; the month's
    // column is given as the position of the date.
    AddRecord(weather, record, fields[kMonthField - 1].column);
  }
  weather.last_line = lines.number();
  return weather;
}

}  // namespace barnvent
