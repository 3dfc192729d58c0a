// `barnvent fans import FILE.csv [--into LETTERS] [--dry-run]` brings a fan
// table (fans/fan_table.hpp) into the fan catalogue of the current folder;
// `barnvent fans list [--units si|us]` shows the catalogue with its names.
#ifndef BARNVENT_COMMANDS_FANS_COMMAND_HPP_
#define BARNVENT_COMMANDS_FANS_COMMAND_HPP_

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "commands/command_context.hpp"
#include "data/file_system.hpp"
#include "text/units.hpp"

namespace barnvent {

struct FansImportOptions {
  std::string file;  // the fan table, relative to the folder of `fs`
  std::string into;  // the letters the rows go to (fans/fan_letters.hpp); empty: a on
  bool dry_run = false;
};

// Reads the table, puts its fans into the models named by options.into (from
// a on when empty) and writes the fan file and its names file, each whole or
// not at all, the pair together or neither. Prints on `out` a table of the
// models written, their names and their six figures as the fan file now holds
// them (two decimals), each with the name and figures it replaced. With
// dry_run the same table is printed and nothing is written. Rows beyond the
// letters given are left out with a note on `err`.
// Returns kExitDone; kExitUsage for letters that are not valid; kExitBadData
// (one line FILE:LINE:COLUMN: message on `err`) for a table that is not
// valid or a fan file that holds something other than numbers;
// kExitCannotRead when a file cannot be read or no fan file holds the models
// not imported; kExitCannotWrite when a file cannot be written, both files
// then being as they were.
int RunFansImport(const FansImportOptions& options, FileSystem& fs, std::ostream& out,
                  std::ostream& err);

struct FansListOptions {
  UnitSystem units = UnitSystem::kSi;
};

// Prints the catalogue: each model's letter, name and six figures in
// `options.units`, and, while some model has no name, a note that the shipped
// figures are representative and how to bring in measured ones.
// Returns kExitDone, kExitCannotRead or kExitBadData.
int RunFansList(const FansListOptions& options, FileSystem& fs, std::ostream& out,
                std::ostream& err);

// Adds `barnvent fans` with its commands `import` and `list` to `app`.
void AddFansCommand(CLI::App& app, CommandContext& context);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_FANS_COMMAND_HPP_
