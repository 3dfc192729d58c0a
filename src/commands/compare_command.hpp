// `barnvent compare A.toml B.toml [more ...] [--format text|csv|json|html]
//  [--changes-only]`: designs side by side (export/design_comparison.hpp).
#ifndef BARNVENT_COMMANDS_COMPARE_COMMAND_HPP_
#define BARNVENT_COMMANDS_COMPARE_COMMAND_HPP_

#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "commands/command_context.hpp"
#include "data/file_system.hpp"

namespace barnvent {

struct CompareOptions {
  std::vector<std::string> files;  // two or more design files
  std::string format = "text";     // text, csv, json or html
  bool changes_only = false;
};

// Reads and checks every design file first, as `report` does: one line per
// file that is not valid (65) or cannot be read (66, which wins), nothing on
// `out`. Fewer than two files, or an unknown format: 64. Then writes the
// comparison; returns 0.
int RunCompare(const CompareOptions& options, FileSystem& fs, std::ostream& out, std::ostream& err);

// Adds `barnvent compare` to `app`.
void AddCompareCommand(CLI::App& app, CommandContext& context);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_COMPARE_COMMAND_HPP_
