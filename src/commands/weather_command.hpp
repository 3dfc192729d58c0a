// `barnvent weather`: the station catalogue and hourly weather files as the
// own location.
//
//   weather find TEXT                        stations whose name contains TEXT,
//                                            whose state is TEXT or whose
//                                            number starts with it
//   weather find --near LAT,LON [--count N]  the N (10) nearest stations
//   weather show STATION|FILE                the 15 bins and their hours
//   weather use STATION|FILE [--dry-run]     those hours into OthrTemp.Dat
//
// A six-digit number is a station of the installed catalogue; anything else
// is an EPW or TMY3 CSV file. The bin ranges are those of the folder's
// Bin_Temp.Dat (or the installed default when the folder has none).
#ifndef BARNVENT_COMMANDS_WEATHER_COMMAND_HPP_
#define BARNVENT_COMMANDS_WEATHER_COMMAND_HPP_

#include <CLI/CLI.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "commands/command_context.hpp"
#include "data/file_system.hpp"

namespace barnvent {

struct WeatherFindOptions {
  std::optional<std::string> text;
  std::optional<std::string> near;  // "LAT,LON" in degrees
  int count = 10;
};

// Lists the stations asked for on `out`, one a line: number, name, state,
// latitude, longitude and elevation, then the distance for --near, nearest
// first. Returns 0 (also when none matches, said on `err`), 64 for text and
// --near together or neither, a --near that is not two numbers in range or a
// count under 1, 65 for an empty text, 65 or 66 when the catalogue cannot be
// read.
int WeatherFind(const WeatherFindOptions& options, FileSystem& fs, std::ostream& out,
                std::ostream& err);

// Prints where the hours of `source` come from, the 15 bin ranges with their
// hours, and the total. Returns 0, or the status of the first problem, said
// on `err` in one line naming its file: 65 for bad data, an unknown station
// or ranges other than the catalogue's, 66 for a file that cannot be read.
int WeatherShow(const std::string& source, FileSystem& fs, std::ostream& out, std::ostream& err);

// Prints what the own-location file holds now and the hours of `source` that
// replace it, then, unless `dry_run`, writes them to it in its written form,
// replacing it whole or not at all. Returns WeatherShow's statuses, and 73
// when the file cannot be written (the old one is then left as it was).
int WeatherUse(const std::string& source, bool dry_run, FileSystem& fs, std::ostream& out,
               std::ostream& err);

// Adds `barnvent weather` and its three commands to `app`.
void AddWeatherCommand(CLI::App& app, CommandContext& context);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_WEATHER_COMMAND_HPP_
