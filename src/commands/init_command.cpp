/*
 * Copies the default data files in three stages: find every source, check that no target exists,
 * then read and write file by file. The first two stages cover all the files before anything is
 * written, so a missing default or a file already there leaves the folder unchanged. A failure in
 * the last stage ends the run but leaves the earlier copies in place.
 */
#include "commands/init_command.hpp"

#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/command_line.hpp"
#include "commands/exit_status.hpp"
#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/installed_data.hpp"
#include "data/runtime_error.hpp"

namespace barnvent {
namespace {

// RunInit fills `sources` in this order, and its copy loop pairs the two lists by index.
constexpr const char* kDataFiles[] = {kFanFileName, kBinTempFileName, kOwnTempFileName};

constexpr const char* kFooter =
    "A data file missing from the current folder is read from these defaults\n"
    "anyway; copy them to keep your own changes beside your designs.\n"
    "\n"
    "Exit status:\n"
    "  0    the three files were copied\n"
    "  66   a default file is not installed or cannot be read\n"
    "  73   a data file is there already (without --force), or cannot be written";

}  // namespace

int RunInit(const InitOptions& options, FileSystem& fs, std::ostream& out, std::ostream& err) {
  std::vector<std::string> sources;
  for (const char* name : kDataFiles) {
    const std::optional<std::string> source = FindInstalledFile(fs, name);
    if (!source) {
      const std::string folders = InstalledFoldersText(fs);
      err << "barnvent init: no default " << name << " installed"
          << (folders.empty() ? std::string() : " in " + folders) << '\n';
      return kExitCannotRead;
    }
    sources.push_back(*source);
  }
  if (!options.force) {
    // The program would read a file of another letter case in place of the
    // copy, so it counts as being there.
    bool present = false;
    for (const char* name : kDataFiles) {
      const std::string entry = ActualFileName(fs, name);
      struct stat info {};
      // Lstat does not follow a symbolic link, so a link counts as present even when its target is
      // missing.
      if (fs.Lstat(entry, &info) == 0) {
        err << "barnvent init: " << entry << " is there already; --force replaces it\n";
        // The loop goes on after a match, so one run names every file in the way.
        present = true;
      }
    }
    if (present) return kExitCannotWrite;
  }
  for (std::size_t i = 0; i < sources.size(); ++i) {
    std::string bytes;
    try {
      bytes = ReadDataFile(fs, sources[i]);
    } catch (const RuntimeError& e) {
      err << "barnvent init: cannot read " << e.place() << ": " << std::strerror(e.code()) << '\n';
      return kExitCannotRead;
    }
    try {
      ReplaceDataFile(fs, kDataFiles[i], bytes);
    } catch (const RuntimeError& e) {
      err << "barnvent init: cannot write " << e.place() << ": " << std::strerror(e.code()) << '\n';
      return kExitCannotWrite;
    }
    // Written after each copy, so when a later file fails `out` still tells which ones were
    // replaced.
    out << kDataFiles[i] << ": copied from " << sources[i] << '\n';
  }
  return kExitDone;
}

void AddInitCommand(CLI::App& app, CommandContext& context) {
  // The callback's copy of the pointer keeps the options alive until the command runs.
  auto options = std::make_shared<InitOptions>();
  CLI::App* command = AddCommand(
      app, context, "init", "copy the default data files into the current folder",
      [options, &context] { return RunInit(*options, context.fs, context.out, context.err); });
  command->add_flag("-f,--force", options->force, "replace data files that are there already");
  command->footer(kFooter);
}

}  // namespace barnvent
