// The sweep's speed: the season calculation of each combination alone
// (designs per second), and whole sweeps written as CSV to /dev/null (rows
// per second): 1,000,000 set point values (all of them below the second
// set point, so that every row is evaluated), and every catalogue station
// times 100 set points.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "commands/sweep_output.hpp"
#include "data/file_system.hpp"
#include "design/design_reader.hpp"
#include "design/design_record.hpp"
#include "design/design_template.hpp"
#include "sweep/sweep_run.hpp"
#include "weather/station_catalog.hpp"

namespace barnvent {
namespace {

// The template design (three stages, South Bend), evaluated once.
DesignData TemplateRecord() {
  PosixFileSystem fs(std::filesystem::path(BARNVENT_SOURCE_DIR) / "data");
  return EvaluateDesign(ParseDesign(DesignTemplateText(), "barn.toml", fs));
}

std::vector<SweepDimension> SetPoints(const char* values) {
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(NumberDimension(ParseSweepName("set_point.1"), SweepValues::Parse(values)));
  return dimensions;
}

void BM_SweepCalculationOnly(benchmark::State& state) {
  const DesignData base = TemplateRecord();
  std::int64_t designs = 0;
  for (auto _ : state) {
    SweepRun run(base, SetPoints("-82:17.9999:0.0001"));
    while (run.Next()) {
      benchmark::DoNotOptimize(run.design().YearlyCost);
      ++designs;
    }
  }
  state.SetItemsProcessed(designs);
}
BENCHMARK(BM_SweepCalculationOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

void WriteToNull(benchmark::State& state, const DesignData& base,
                 const std::vector<SweepDimension>& dimensions) {
  std::int64_t rows = 0;
  for (auto _ : state) {
    std::ofstream null("/dev/null");
    std::ostringstream err;
    SweepRun run(base, dimensions);
    rows += static_cast<std::int64_t>(run.Total());
    if (WriteSweep(run, TableFormat::kCsv, UnitSystem::kSi, "barn.toml", null, err) != 0) {
      state.SkipWithError("the sweep failed");
    }
  }
  state.SetItemsProcessed(rows);
}

void BM_SweepMillionRowsCsv(benchmark::State& state) {
  WriteToNull(state, TemplateRecord(), SetPoints("-82:17.9999:0.0001"));
}
BENCHMARK(BM_SweepMillionRowsCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SweepAllStationsTimes100SetPointsCsv(benchmark::State& state) {
  const StationCatalog catalog = StationCatalog::Read(
      DefaultFileSystem(), std::string(BARNVENT_SOURCE_DIR) + "/data/Stations.tsv");
  SweepDimension locations;
  locations.name = ParseSweepName("location");
  for (const Station& station : catalog.stations()) {
    SweepLocation location;
    location.label = "station:" + station.number;
    for (int b = 1; b <= kBins; ++b) location.hours[b] = station.hours[b];
    locations.locations.push_back(location);
  }
  std::vector<SweepDimension> dimensions;
  dimensions.push_back(std::move(locations));
  dimensions.push_back(
      NumberDimension(ParseSweepName("set_point.1"), SweepValues::Parse("8:17.9:0.1")));
  WriteToNull(state, TemplateRecord(), dimensions);
}
BENCHMARK(BM_SweepAllStationsTimes100SetPointsCsv)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace barnvent
