// `barnvent init [--force]`: copies the three default data files installed
// with the program into the current folder, where the program then reads them
// and saves its changes to them.
#ifndef BARNVENT_COMMANDS_INIT_COMMAND_HPP_
#define BARNVENT_COMMANDS_INIT_COMMAND_HPP_

#include <CLI/CLI.hpp>
#include <ostream>

#include "commands/command_context.hpp"
#include "data/file_system.hpp"

namespace barnvent {

struct InitOptions {
  bool force = false;  // replace data files that are there already
};

// Copies Fan_VER.Dat, Bin_Temp.Dat and OthrTemp.Dat from the first of
// fs.InstalledFolders() that holds each into the data folder of `fs`, each
// through the data layer's safe save, and writes one line per file copied to
// `out`. Nothing is copied when a default is missing (status 66), or, without
// `force`, when the folder has any of the three already, in any letter case
// (status 73); a copy that fails ends with status 66 or 73 for the file it
// could not read or write. Every problem is one line on `err`.
int RunInit(const InitOptions& options, FileSystem& fs, std::ostream& out, std::ostream& err);

// Adds `barnvent init` to `app`.
void AddInitCommand(CLI::App& app, CommandContext& context);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_INIT_COMMAND_HPP_
