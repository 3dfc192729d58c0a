/*
 * Checks the command line, the design and the data files of a sweep, then hands a ready SweepRun
 * to WriteSweep. Sweep goes from cheap to costly: format and units, the NAME=VALUES texts, the
 * design file, and last the folder's data, which FolderData loads on demand. A check that fails
 * throws a Refusal, which RunSweep turns into an error line and an exit status. Location values
 * take two passes: they are parsed with the other values but resolved to hours only after the
 * design is evaluated, because the bin bounds come from it.
 */
#include "commands/sweep_command.hpp"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "commands/command_line.hpp"
#include "commands/exit_status.hpp"
#include "commands/sweep_output.hpp"
#include "commands/table_format.hpp"
#include "data/bin_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "data/runtime_error.hpp"
#include "design/design_reader.hpp"
#include "design/design_record.hpp"
#include "design/weather_location.hpp"
#include "sweep/sweep_run.hpp"
#include "weather/hourly_weather.hpp"
#include "weather/station_catalog.hpp"
#include "weather/weather_error.hpp"
#include "weather/weather_file.hpp"

namespace barnvent {

namespace {

// A failure that ends the command before any row: its status and line.
struct Refusal {
  int status;
  std::string message;
};

// Refusal derives from nothing, so the catch clauses for SweepUsageError, WeatherError and the
// like let it pass, even where Refuse is called inside their try blocks.
[[noreturn]] void Refuse(int status, const std::string& message) { throw Refusal{status, message}; }

// The data files of the folder, read once when a value needs them.
class FolderData {
 public:
  explicit FolderData(FileSystem& fs) : fs_(fs) { SetStartFileNames(data_); }

  // Bins and Fans load into the same record and return a reference to it, so a later load changes
  // the record an earlier caller still holds. The reference is good as long as this object lives.
  const DesignData& Bins() {
    Load(bins_, [&] { LoadBinTemperatures(data_, fs_); });
    return data_;
  }
  const DesignData& Fans() {
    Load(fans_, [&] { LoadFanData(data_, fs_); });
    return data_;
  }
  const StationCatalog& Stations() {
    // The optional is filled only when the read succeeds, and later calls return the same
    // catalogue.
    if (!catalog_) {
      try {
        catalog_ = StationCatalog::Read(fs_, DataFileToRead(fs_, kStationFileName));
      } catch (const WeatherError& error) {
        Refuse(error.status(), error.what());
      }
    }
    return *catalog_;
  }

 private:
  // `loaded` is bins_ or fans_ by reference. It is set only after `read` returns, so a load that
  // ends in Refuse never counts as done.
  template <typename Read>
  void Load(bool& loaded, Read read) {
    if (loaded) return;
    try {
      read();
    } catch (const RuntimeError& error) {
      // Bad content ends with kExitBadData, a file that cannot be had with kExitCannotRead. A code
      // other than the two named ones is taken as an errno value and worded by strerror.
      if (error.code() == kInvalidNumber) {
        Refuse(kExitBadData, error.place() + ": holds a value that is not a number");
      }
      Refuse(kExitCannotRead, error.place() + (error.code() == kFileNotFound
                                                   ? std::string(": not found")
                                                   : ": cannot be read: " +
                                                         std::string(std::strerror(error.code()))));
    }
    loaded = true;
  }

  FileSystem& fs_;
  DesignData data_;
  bool bins_ = false;
  bool fans_ = false;
  std::optional<StationCatalog> catalog_;
};

std::string Upper(std::string text) {
  // toupper is undefined for negative values, which a plain char can hold for bytes above 127;
  // hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

SweepLocation StationLocation(const Station& station) {
  SweepLocation location;
  location.label = "station:" + station.number;
  // The hours travel with the location itself, not in a city column of the base record, so the
  // index is kOwnLocation.
  location.city_index = kOwnLocation;
  for (int b = 1; b <= kBins; ++b) location.hours[b] = station.hours[b];
  return location;
}

// The locations of a `location` value, with their hours, counted for the
// design's bin bounds.
std::vector<SweepLocation> ResolveLocations(const std::vector<LocationChoice>& choices,
                                            const DesignData& base, FolderData& folder,
                                            FileSystem& fs) {
  Table<BinRangeRecord, 1, kBins> ranges;
  for (int b = 1; b <= kBins; ++b) {
    // The first bin has no lower neighbour, so its own bound fills both ends: upper bounds 10, 15,
    // 20 give {10, 10}, {10, 15}, {15, 20}.
    ranges[b] = {b == 1 ? base.BinUpperBound[1] : base.BinUpperBound[b - 1], base.BinUpperBound[b]};
  }
  const auto check_station_ranges = [&](const StationCatalog& catalog) {
    // Station hours are already summed per bin and cannot be split again, so the bounds must be
    // exactly equal. The bound of the last bin is not compared.
    for (int b = 1; b < kBins; ++b) {
      if (catalog.ranges()[b].High != base.BinUpperBound[b]) {
        Refuse(kExitBadData,
               "the station hours are counted for other bin ranges than the design's; use its "
               "hourly weather file (file:PATH) instead");
      }
    }
  };
  std::vector<SweepLocation> locations;
  for (const LocationChoice& choice : choices) {
    switch (choice.kind) {
      case LocationKind::kCity: {
        // Filled into the base record's city columns by the caller.
        SweepLocation location;
        location.label = "city:" + std::to_string(choice.city);
        // `hours` is left untouched here; a city is told by its column index alone.
        location.city_index = static_cast<std::int16_t>(choice.city);
        locations.push_back(location);
        break;
      }
      case LocationKind::kOwn: {
        // These hours come from column kOwnLocation of the folder's data, not from the design's
        // record.
        const DesignData& bins = folder.Bins();
        SweepLocation location;
        location.label = "own";
        for (int b = 1; b <= kBins; ++b) location.hours[b] = bins.BinHours[b][kOwnLocation];
        locations.push_back(location);
        break;
      }
      case LocationKind::kStation: {
        const StationCatalog& catalog = folder.Stations();
        const Station* station = catalog.Find(std::to_string(choice.station));
        if (station == nullptr) {
          Refuse(kExitBadData, "location 'station:" + std::to_string(choice.station) +
                                   "': no such station in the catalogue");
        }
        check_station_ranges(catalog);
        locations.push_back(StationLocation(*station));
        break;
      }
      case LocationKind::kStationsOfState:
      case LocationKind::kAllStations: {
        const StationCatalog& catalog = folder.Stations();
        check_station_ranges(catalog);
        // Both sides are put in upper case, so "stations:ia" matches a state stored as "IA". For
        // kAllStations the text plays no part in the match.
        const std::string state = Upper(choice.text);
        std::size_t found = 0;
        for (const Station& station : catalog.stations()) {
          if (choice.kind == LocationKind::kAllStations || Upper(station.state) == state) {
            locations.push_back(StationLocation(station));
            ++found;
          }
        }
        // A location value that yields nothing is refused here rather than silently dropped from
        // the dimension.
        if (found == 0) {
          Refuse(kExitBadData, "location 'stations:" + choice.text + "': no station of that state");
        }
        break;
      }
      case LocationKind::kFile: {
        SweepLocation location;
        location.label = "file:" + choice.text;
        try {
          // The hourly file is counted with the design's own bounds, so it needs no
          // check_station_ranges.
          const BinCounts counts = CountBinHours(ReadWeatherFile(fs, choice.text), ranges);
          for (int b = 1; b <= kBins; ++b) location.hours[b] = counts[b];
        } catch (const WeatherError& error) {
          Refuse(error.status(), error.what());
        }
        locations.push_back(location);
        break;
      }
    }
  }
  return locations;
}

int Sweep(const SweepOptions& options, CommandContext& context) {
  const std::optional<TableFormat> format = ParseTableFormat(options.format);
  if (!format)
    Refuse(kExitUsage, "unknown format '" + options.format + "' (csv, json, text, html)");
  const std::optional<UnitSystem> units = ParseUnitSystem(options.units);
  if (!units) Refuse(kExitUsage, "unknown units '" + options.units + "' (si, us)");

  // NAME=VALUES first: a mistyped command line is told before any file is
  // read.
  struct Vary {
    SweepName name;
    std::string values;
  };
  std::vector<Vary> varies;
  std::set<std::string> seen;
  try {
    for (const std::string& vary : options.vary) {
      // Only the first '=' splits, so the values may hold another: "location=file:a=b.csv" gives
      // the name "location" and the values "file:a=b.csv".
      const std::size_t equals = vary.find('=');
      if (equals == std::string::npos) {
        Refuse(kExitUsage, "--vary '" + vary + "' is not NAME=VALUES");
      }
      SweepName name = ParseSweepName(std::string_view(vary).substr(0, equals));
      // insert reports false in `second` when the name is already in the set. The text of the
      // parsed name is compared, not the raw argument.
      if (!seen.insert(name.text).second) Refuse(kExitUsage, "'" + name.text + "' is varied twice");
      if (*units == UnitSystem::kUs &&
          (name.input == SweepInput::kHeatA || name.input == SweepInput::kHeatB ||
           name.input == SweepInput::kHeatC)) {
        Refuse(kExitUsage,
               "'" + name.text + "': the heat coefficients are varied in si units only");
      }
      varies.push_back({std::move(name), vary.substr(equals + 1)});
    }
  } catch (const SweepUsageError& error) {
    Refuse(kExitUsage, error.what());
  }

  std::vector<SweepDimension> dimensions;
  // Kept in step with varies and dimensions, so that one index serves all three; the entry of a
  // number dimension stays empty.
  std::vector<std::vector<LocationChoice>> location_choices(varies.size());
  // Declared outside the try so that the catch can name the --vary that failed.
  std::size_t i = 0;
  try {
    for (; i < varies.size(); ++i) {
      if (varies[i].name.input == SweepInput::kLocation) {
        location_choices[i] = ParseLocationValues(varies[i].values);
        // Holds the place of the location in the order of the command line. `numbers` stays unset,
        // which is how the output code tells a location from a number; the locations follow once
        // the bin bounds are known.
        SweepDimension dimension;
        dimension.name = varies[i].name;
        dimensions.push_back(std::move(dimension));
      } else {
        dimensions.push_back(NumberDimension(varies[i].name, SweepValues::Parse(varies[i].values)));
      }
    }
  } catch (const SweepUsageError& error) {
    Refuse(kExitUsage, "--vary " + varies[i].name.text + ": " + error.what());
  }

  Design design;
  try {
    design = ReadDesignFile(context.fs, options.design, WeatherDesignReadOptions(context.fs));
  } catch (const DesignError& error) {
    Refuse(error.kind() == DesignErrorKind::kCannotRead ? kExitCannotRead : kExitBadData,
           error.what());
  }
  // Whether a name fits depends on the design's stages, so this check has to wait for the design
  // file. It comes before the evaluation and before any data file is loaded.
  const int stage_count = static_cast<int>(design.stages.size());
  try {
    for (const SweepDimension& dimension : dimensions)
      CheckSweepNameFits(dimension.name, stage_count);
  } catch (const SweepUsageError& error) {
    Refuse(kExitUsage, error.what());
  }

  DesignData base = EvaluateDesign(design);
  FolderData folder(context.fs);
  for (std::size_t d = 0; d < dimensions.size(); ++d) {
    // Models count from 1 and design.fans from 0: model 3 is looked up at index 2.
    SweepDimension& dimension = dimensions[d];
    if (dimension.name.input == SweepInput::kFanCount &&
        !design.fans.at(static_cast<std::size_t>(dimension.name.model - 1))) {
      // A model the design does not use takes the catalogue's figures.
      const DesignData& fans = folder.Fans();
      // Flow and VER are copied together at all pressure levels, so that both figures of the model
      // come from the same source.
      for (int p = 1; p <= kPressureLevels; ++p) {
        base.FanFlow[p][dimension.name.model] = fans.FanFlow[p][dimension.name.model];
        base.FanVer[p][dimension.name.model] = fans.FanVer[p][dimension.name.model];
      }
    }
    if (dimension.name.input == SweepInput::kLocation) {
      dimension.locations = ResolveLocations(location_choices[d], base, folder, context.fs);
      for (const LocationChoice& choice : location_choices[d]) {
        if (choice.kind != LocationKind::kCity) continue;
        // Only the columns of the cities named are replaced; the rest of the base record's hours
        // stay as the design gave them.
        const DesignData& bins = folder.Bins();
        for (int b = 1; b <= kBins; ++b)
          base.BinHours[b][choice.city] = bins.BinHours[b][choice.city];
      }
    }
  }

  // The fan figures and hours must be complete by now: base and dimensions are moved into the run
  // and must not be used below.
  SweepRun run(std::move(base), std::move(dimensions), *units);
  // Tested before the first row is computed. A total equal to the limit passes: with --max 100,
  // 100 combinations run and 101 are refused.
  if (run.Total() > options.max) {
    Refuse(kExitUsage, std::to_string(run.Total()) + " combinations, more than the " +
                           std::to_string(options.max) + " allowed (--max N allows more)");
  }
  return WriteSweep(run, *format, *units, options.design, context.out, context.err);
}

}  // namespace

// Refusals from Sweep end here. A failing output is not a Refusal: WriteSweep writes its own line
// and its status is returned as it is.
int RunSweep(const SweepOptions& options, CommandContext& context) {
  try {
    return Sweep(options, context);
  } catch (const Refusal& refusal) {
    context.err << "barnvent: sweep: " << refusal.message << '\n';
    return refusal.status;
  }
}

void AddSweepCommand(CLI::App& app, CommandContext& context) {
  // Parsing writes into these options after this function has returned, so the callback holds a
  // share of them to keep them alive. `context` is captured by reference and must outlive the
  // parse.
  auto options = std::make_shared<SweepOptions>();
  CLI::App* command =
      AddCommand(app, context, "sweep",
                 "evaluate a design for every combination of varied inputs, one row each",
                 [options, &context] { return RunSweep(*options, context); });
  command->add_option("DESIGN", options->design, "the design file (TOML)")->required();
  // One argument for each --vary, so that a DESIGN after it is not taken as a further value;
  // TakeAll gathers the repeated options in order.
  command
      ->add_option("--vary", options->vary,
                   "NAME=VALUES: an input and its values, a list v1,v2,... or a range "
                   "from:to:step. NAME: elevation, ua, fp, electricity_cost, heat.a, heat.b, "
                   "heat.c, set_point.I, stage.S.M (fans of model M in stage S), location "
                   "(city:K, own, station:NUMBER, file:PATH, stations:STATE, stations:all)")
      ->required()
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  command->add_option("--format", options->format, "csv (default), json, text or html");
  command->add_option(
      "--max", options->max,
      "allow up to N combinations (default " + std::to_string(kDefaultMaxCombinations) + ")");
  command->add_option("--units", options->units, "si (default) or us: units of values and figures");
}

}  // namespace barnvent
