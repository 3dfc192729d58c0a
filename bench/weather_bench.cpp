// Weather figures of `make bench`: reading and counting one year of hourly
// records from each sample file (EPW, TMY3 CSV; 1.7-1.9 MB each), and
// `weather find` by text and by place, the station catalogue read each time,
// as a run of the command does.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "commands/weather_command.hpp"
#include "data/file_system.hpp"
#include "weather/hourly_weather.hpp"
#include "weather/weather_file.hpp"

namespace {

const std::string kSamples = BARNVENT_SOURCE_DIR "/tests/weather/data/";
const std::string kData = BARNVENT_SOURCE_DIR "/data";

barnvent::Table<barnvent::BinRangeRecord, 1, barnvent::kBins> DefaultRanges() {
  barnvent::Table<barnvent::BinRangeRecord, 1, barnvent::kBins> ranges;
  ranges[1] = {-40, -25};
  for (int b = 2; b <= 14; ++b) ranges[b] = {-25.0 + 5 * (b - 2), -20.0 + 5 * (b - 2)};
  ranges[15] = {40, 50};
  return ranges;
}

void ReadAndCount(benchmark::State& state, const std::string& file) {
  barnvent::PosixFileSystem fs;
  const auto ranges = DefaultRanges();
  for (auto _ : state) {
    const barnvent::BinCounts hours =
        barnvent::CountBinHours(barnvent::ReadWeatherFile(fs, kSamples + file), ranges);
    benchmark::DoNotOptimize(hours);
  }
}

void BM_ReadAndCountEpw(benchmark::State& state) {
  ReadAndCount(state, "PVGIS_45.000N_8.000E_TMY_2005-2023.epw");
}
void BM_ReadAndCountTmy3Csv(benchmark::State& state) {
  ReadAndCount(state, "USA_NC_Greensboro_723170_TMY3.csv");
}

void Find(benchmark::State& state, const barnvent::WeatherFindOptions& options) {
  barnvent::PosixFileSystem fs({}, {kData});
  for (auto _ : state) {
    std::ostringstream out;
    std::ostringstream err;
    benchmark::DoNotOptimize(barnvent::WeatherFind(options, fs, out, err));
  }
}

void BM_WeatherFindText(benchmark::State& state) {
  barnvent::WeatherFindOptions options;
  options.text = "des moines";
  Find(state, options);
}
void BM_WeatherFindNear(benchmark::State& state) {
  barnvent::WeatherFindOptions options;
  options.near = "41.99,-93.62";
  Find(state, options);
}

BENCHMARK(BM_ReadAndCountEpw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndCountTmy3Csv)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeatherFindText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeatherFindNear)->Unit(benchmark::kMillisecond);

}  // namespace
