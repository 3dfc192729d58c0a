/*
 * Checks the arguments, gathers stations or bin hours, prints them in aligned columns and returns
 * an exit status. Finding needs only the station catalogue; showing and using first load the bin
 * ranges, since a source's hours are resolved against them, and the same DesignData then carries
 * ranges and file names on to the printing and saving. Weather failures travel as exceptions to
 * one wrapper that prints them and yields their status. The command-line callbacks store that
 * status in the shared context, where the parent command picks it up.
 */
#include "commands/weather_command.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/command_line.hpp"
#include "commands/exit_status.hpp"
#include "data/bin_file.hpp"
#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/design_data.hpp"
#include "data/runtime_error.hpp"
#include "data/token_reader.hpp"
#include "text/number_format.hpp"
#include "text/number_token.hpp"
#include "weather/location_hours.hpp"
#include "weather/station_catalog.hpp"
#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

constexpr char kHeading[] = "Temperature Range, C      Hrs. in Range";

// A data file failure as a command reports it: a number that is not valid is
// bad data, any other failure a file that cannot be read.
WeatherError AsWeatherError(const RuntimeError& error) {
  // The code is either one of the two named values tested here or is passed to strerror as a
  // system error number, so a further special code needs its own branch before that call.
  if (error.code() == kInvalidNumber) {
    return {kExitBadData, error.place() + ": not a valid number"};
  }
  const std::string why =
      error.code() == kFileNotFound ? std::string("not found") : std::strerror(error.code());
  return {kExitCannotRead, error.place() + ": cannot be read: " + why};
}

// The folder's bin ranges, from its Bin_Temp.Dat or else the installed one.
DesignData LoadRanges(FileSystem& fs) {
  DesignData d;
  SetStartFileNames(d);
  // Callers run inside Reporting, which catches only WeatherError, so a RuntimeError has to be
  // converted before it leaves this function.
  try {
    LoadBuiltInBins(d, fs);
  } catch (const RuntimeError& error) {
    throw AsWeatherError(error);
  }
  return d;
}

// Widths 8 and 6 around the four characters of " to " make 18 columns, the width to which the
// "Total" label is padded in the tables below.
std::string RangeText(const DesignData& d, int b) {
  return FormatReal(d.BinRange[b].Low, 8, 1) + " to " + FormatReal(d.BinRange[b].High, 6, 1);
}

std::string StationLine(const Station& s, std::size_t name_width) {
  std::string name = s.name;
  // Taking the larger of the two sizes means resize only ever pads; a name longer than name_width
  // is kept whole.
  name.resize(std::max(name.size(), name_width), ' ');
  return s.number + "  " + name + "  " + s.state + FormatReal(s.latitude, 10, 3) +
         FormatReal(s.longitude, 10, 3) + FormatReal(s.elevation, 7, 0) + " m";
}

// Gives 0 for an empty list, which is harmless because no line is then printed.
std::size_t NameWidth(const std::vector<const Station*>& stations) {
  std::size_t width = 0;
  for (const Station* s : stations) width = std::max(width, s->name.size());
  return width;
}

// Splits at the first comma and accepts the limits themselves: "45.5,-122.6" gives {45.5, -122.6},
// while "95,10" gives nothing because 95 is above 90.
std::optional<std::pair<double, double>> ParsePlace(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  const std::optional<double> latitude = ParseReal(text.substr(0, comma));
  const std::optional<double> longitude = ParseReal(text.substr(comma + 1));
  if (!latitude || !longitude || *latitude < -90 || *latitude > 90 || *longitude < -180 ||
      *longitude > 180) {
    return std::nullopt;
  }
  return std::pair{*latitude, *longitude};
}

// Runs `work`, turning a weather failure into its line on `err` and status.
template <typename Work>
int Reporting(std::ostream& err, Work work) {
  // Only WeatherError is handled; any other exception passes through to the caller. The status
  // comes from the exception, so `work` throws instead of printing its own line for such failures.
  try {
    return work();
  } catch (const WeatherError& error) {
    err << error.what() << '\n';
    return error.status();
  }
}

}  // namespace

int WeatherFind(const WeatherFindOptions& options, FileSystem& fs, std::ostream& out,
                std::ostream& err) {
  constexpr char kName[] = "barnvent weather find: ";
  // Equal flags mean both were given or neither was, so this one test enforces exactly one kind of
  // search.
  if (options.text.has_value() == options.near.has_value()) {
    err << kName << "give either a TEXT to look for or --near LAT,LON\n";
    return kExitUsage;
  }
  // The count is later cast to std::size_t, where -1 would turn into a huge number. It is checked
  // for text searches too, although they don't use it.
  if (options.count < 1) {
    err << kName << "--count must be 1 or more\n";
    return kExitUsage;
  }
  std::optional<std::pair<double, double>> place;
  if (options.near) {
    place = ParsePlace(*options.near);
    if (!place) {
      err << kName << "--near wants LAT,LON in degrees (north and east positive), not '"
          << *options.near << "'\n";
      return kExitUsage;
    }
  }
  // An empty string and one of only spaces and tabs both end here. The status is that of bad data,
  // unlike the usage errors above.
  if (options.text && options.text->find_first_not_of(" \t") == std::string::npos) {
    err << kName << "the text to look for is empty\n";
    return kExitBadData;
  }
  return Reporting(err, [&] {
    const StationCatalog catalog = ReadInstalledCatalog(fs);
    if (place) {
      const std::vector<NearStation> near =
          catalog.Nearest(place->first, place->second, static_cast<std::size_t>(options.count));
      // The width must be known before the first line is printed, so the station pointers are
      // collected first and the results are walked again for output. The catalogue stays alive
      // throughout.
      std::vector<const Station*> stations;
      stations.reserve(near.size());
      for (const NearStation& n : near) stations.push_back(n.station);
      const std::size_t width = NameWidth(stations);
      for (const NearStation& n : near) {
        out << StationLine(*n.station, width) << FormatReal(n.distance_km, 10, 1) << " km\n";
      }
      return kExitDone;
    }
    const std::vector<const Station*> found = catalog.Search(*options.text);
    // Finding nothing is not a failure: the note goes to `err`, `out` stays empty and the status
    // is still kExitDone.
    if (found.empty()) err << kName << "no station matches '" << *options.text << "'\n";
    const std::size_t width = NameWidth(found);
    for (const Station* s : found) out << StationLine(*s, width) << '\n';
    return kExitDone;
  });
}

int WeatherShow(const std::string& source, FileSystem& fs, std::ostream& out, std::ostream& err) {
  return Reporting(err, [&] {
    const DesignData d = LoadRanges(fs);
    // The ranges are passed along with the name of the file they belong to. Nothing has been
    // printed yet, so a failure here leaves `out` empty.
    const LocationHours location = ResolveLocationHours(fs, source, d.BinRange, d.BinTempFileName);
    out << "Hours of " << location.source << '\n';
    if (!location.place.empty()) out << "Place: " << location.place << '\n';
    out << kHeading << '\n';
    int total = 0;
    // Bins are numbered from 1 to kBins inclusive, in the ranges as well as in the hours.
    for (int b = 1; b <= kBins; ++b) {
      out << RangeText(d, b) << FormatInteger(location.hours[b], 16) << '\n';
      total += location.hours[b];
    }
    out << PadLeft("Total", 18) << FormatInteger(total, 16) << '\n';
    return kExitDone;
  });
}

int WeatherUse(const std::string& source, bool dry_run, FileSystem& fs, std::ostream& out,
               std::ostream& err) {
  return Reporting(err, [&] {
    DesignData d = LoadRanges(fs);
    const LocationHours location = ResolveLocationHours(fs, source, d.BinRange, d.BinTempFileName);

    // The file in this folder, matched to its letter case; an installed
    // default is not what is replaced.
    const std::string name = ActualFileName(fs, d.OwnTempOutFileName);
    // Storing the matched name back gives the save the same file name that is read and reported
    // here.
    d.OwnTempOutFileName = name;
    // After the read attempt, either `now` holds a full table and why_not is empty, or `now` is
    // empty and why_not says why. An unreadable old file doesn't stop the command, since its
    // contents are to be replaced anyway.
    std::optional<Table<double, 1, kBins>> now;
    std::string why_not;
    struct stat entry {};
    if (fs.Stat(name, &entry) == 0) {
      try {
        TokenReader reader(ReadDataFile(fs, name), name);
        now.emplace();
        for (int b = 1; b <= kBins; ++b) (*now)[b] = reader.ReadNumber();
      } catch (const RuntimeError& error) {
        // A failure partway, say at the sixth number, leaves a half-filled table; dropping it
        // makes the whole column print as "-" instead of mixing read and unread values.
        now.reset();
        why_not = AsWeatherError(error).what();
      }
    } else {
      why_not = name + " does not exist yet";
    }

    out << (dry_run ? "Would replace" : "Replacing") << " the own location's hours in " << name
        << " with those of " << location.source << '\n';
    if (!why_not.empty()) out << "(now: " << why_not << ")\n";
    out << "Temperature Range, C        Now       New\n";
    // The old hours are read as real numbers and summed as such; the new ones are integers.
    double total_now = 0;
    int total_new = 0;
    for (int b = 1; b <= kBins; ++b) {
      out << RangeText(d, b) << (now ? FormatReal((*now)[b], 10, 0) : PadLeft("-", 10))
          << FormatInteger(location.hours[b], 10) << '\n';
      if (now) total_now += (*now)[b];
      total_new += location.hours[b];
      // Only the own-location column changes, and only in memory, so filling it during a dry run
      // does no harm.
      d.BinHours[b][kOwnLocation] = location.hours[b];
    }
    out << PadLeft("Total", 18) << (now ? FormatReal(total_now, 10, 0) : PadLeft("-", 10))
        << FormatInteger(total_new, 10) << '\n';
    // The return comes after loading, resolving and printing, so a dry run reports the same source
    // errors as a real one.
    if (dry_run) {
      out << "Dry run: " << name << " left as it was.\n";
      return kExitDone;
    }
    // Pushes the table out before the file is touched, so it also precedes an error line on `err`.
    out.flush();
    // A write failure needs its own status and wording, so it is caught here and not converted for
    // Reporting.
    try {
      SaveOwnTemperatures(d, fs);
    } catch (const RuntimeError& error) {
      err << name << ": cannot be written: " << std::strerror(error.code())
          << " (left as it was)\n";
      return kExitCannotWrite;
    }
    out << "Wrote " << name << ".\n";
    return kExitDone;
  });
}

void AddWeatherCommand(CLI::App& app, CommandContext& context) {
  // The callback reads the status set by whichever subcommand ran, or gives kExitUsage when none
  // was set.
  CLI::App* weather = AddCommand(app, context, "weather",
                                 "weather stations and files: find, show, use as the own location",
                                 [&context] { return context.status.value_or(kExitUsage); });
  weather->require_subcommand(1);

  // The parser fills these options and runs the callbacks after this function has returned. The
  // callback's copy of the shared pointer keeps them alive; `context` is held by reference and
  // must outlive `app`.
  auto find = std::make_shared<WeatherFindOptions>();
  CLI::App* find_command =
      weather->add_subcommand("find", "stations by name, state or number, or the nearest ones");
  // Not marked required, because --near may stand in its place; WeatherFind enforces the choice.
  find_command->add_option("text", find->text, "part of a name, a state, or a number's start");
  // Limits --near to one value, so a word after it is read as the text argument.
  find_command->add_option("--near", find->near, "LAT,LON in degrees, north and east positive")
      ->allow_extra_args(false);
  find_command->add_option("--count", find->count, "how many of the nearest stations (10)");
  find_command->callback([find, &context] {
    context.status = WeatherFind(*find, context.fs, context.out, context.err);
  });

  auto show_source = std::make_shared<std::string>();
  CLI::App* show_command =
      weather->add_subcommand("show", "the bin hours of a station or an EPW or TMY3 CSV file");
  show_command->add_option("source", *show_source, "STATION or FILE")->required();
  show_command->callback([show_source, &context] {
    context.status = WeatherShow(*show_source, context.fs, context.out, context.err);
  });

  struct UseOptions {
    std::string source;
    bool dry_run = false;
  };
  auto use = std::make_shared<UseOptions>();
  CLI::App* use_command =
      weather->add_subcommand("use", "make those hours the own location in OthrTemp.Dat");
  use_command->add_option("source", use->source, "STATION or FILE")->required();
  use_command->add_flag("--dry-run", use->dry_run, "only print what would be written");
  use_command->callback([use, &context] {
    context.status = WeatherUse(use->source, use->dry_run, context.fs, context.out, context.err);
  });
}

}  // namespace barnvent
