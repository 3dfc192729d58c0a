// The weather file readers on arbitrary bytes, read as an EPW file when they
// start with a LOCATION line and as a TMY3 CSV file otherwise. Either a
// reader refuses the text with a bad-data error naming the file, or it gives
// records in strictly rising time order with valid dates; counting them then
// either refuses a count that is not a year or gives fifteen bins of whole
// hours, none negative, adding up to 8760. The input's last byte chooses the
// records per hour when the text has none of its own (an EPW header is then
// put in front of the rest).
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.hpp"
#include "weather/epw_reader.hpp"
#include "weather/hourly_weather.hpp"
#include "weather/tmy3_reader.hpp"
#include "weather/weather_error.hpp"

namespace {

barnvent::Table<barnvent::BinRangeRecord, 1, barnvent::kBins> DefaultRanges() {
  barnvent::Table<barnvent::BinRangeRecord, 1, barnvent::kBins> ranges;
  ranges[1] = {-40, -25};
  for (int b = 2; b <= 14; ++b) ranges[b] = {-25.0 + 5 * (b - 2), -20.0 + 5 * (b - 2)};
  ranges[15] = {40, 50};
  return ranges;
}

long TimeKey(const barnvent::WeatherRecord& r) {
  return (((static_cast<long>(r.month) * 32 + r.day) * 25 + r.hour) * 61) + r.minute;
}

void Check(const barnvent::HourlyWeather& weather) {
  for (std::size_t i = 0; i < weather.records.size(); ++i) {
    const barnvent::WeatherRecord& r = weather.records[i];
    FUZZ_CHECK(r.month >= 1 && r.month <= 12, "month");
    FUZZ_CHECK(r.day >= 1 && r.day <= barnvent::DaysInMonth(r.month), "day");
    FUZZ_CHECK(r.hour >= 1 && r.hour <= 24 && r.minute >= 0 && r.minute <= 60, "time");
    if (i > 0) FUZZ_CHECK(TimeKey(weather.records[i - 1]) < TimeKey(r), "time order");
  }
  try {
    const barnvent::BinCounts hours = barnvent::CountBinHours(weather, DefaultRanges());
    int total = 0;
    for (int b = 1; b <= barnvent::kBins; ++b) {
      FUZZ_CHECK(hours[b] >= 0, "negative hours");
      total += hours[b];
    }
    FUZZ_CHECK(total == barnvent::kHoursInYear, "hours of a year");
  } catch (const barnvent::WeatherError& error) {
    FUZZ_CHECK(error.status() == barnvent::kBadDataStatus, "status");
    FUZZ_CHECK(std::string_view(error.what()).starts_with("f"), "file named");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!text.empty() && !barnvent::LooksLikeEpw(text) && !barnvent::LooksLikeTmy3(text)) {
    const int per_hour = 1 + static_cast<unsigned char>(text.back()) % 4;
    text = "LOCATION,x\n2\n3\n4\n5\n6\n7\nDATA PERIODS,1," + std::to_string(per_hour) + "\n" + text;
  }
  try {
    if (barnvent::LooksLikeEpw(text)) {
      Check(barnvent::ReadEpw(text, "f"));
    } else {
      Check(barnvent::ReadTmy3(text, "f"));
    }
  } catch (const barnvent::WeatherError& error) {
    FUZZ_CHECK(error.status() == barnvent::kBadDataStatus, "status");
    FUZZ_CHECK(std::string_view(error.what()).starts_with("f"), "file named");
  }
  return 0;
}
