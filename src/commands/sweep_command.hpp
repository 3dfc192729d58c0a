// `barnvent sweep DESIGN.toml --vary NAME=VALUES [--vary ...]
//  [--format csv|json|text|html] [--max N] [--units si|us]`: the design
// evaluated for every combination of the varied values, one row each, as
// the rows are computed (commands/sweep_output.hpp).
#ifndef BARNVENT_COMMANDS_SWEEP_COMMAND_HPP_
#define BARNVENT_COMMANDS_SWEEP_COMMAND_HPP_

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/command_context.hpp"
#include "sweep/combination_counter.hpp"

namespace barnvent {

struct SweepOptions {
  std::string design;             // the design file
  std::vector<std::string> vary;  // NAME=VALUES, in order
  std::string format = "csv";     // csv, json, text or html
  std::uint64_t max = kDefaultMaxCombinations;
  std::string units = "si";
};

// Runs the sweep. Everything is checked before the first combination is
// evaluated: a NAME or VALUES that cannot be used, a name varied twice, a
// set point or stage the design does not have, more combinations than
// `max`, heat coefficients with US units, an unknown format or unit system:
// one line on context.err, 64. The design file, and the data and weather
// files the values name, as `report` reads them: 65 for one that is not
// valid, 66 for one that cannot be read. Then 0, or 74 when the output fails.
int RunSweep(const SweepOptions& options, CommandContext& context);

// Adds `barnvent sweep` to `app`.
void AddSweepCommand(CLI::App& app, CommandContext& context);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_SWEEP_COMMAND_HPP_
