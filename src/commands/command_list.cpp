// The registration point of the commands: one line per command, in the order
// --help lists them.
#include "commands/command_line.hpp"
#include "commands/compare_command.hpp"
#include "commands/fans_command.hpp"
#include "commands/init_command.hpp"
#include "commands/report_command.hpp"
#include "commands/sweep_command.hpp"
#include "commands/weather_command.hpp"

namespace barnvent {

std::span<const CommandAdder> ProgramCommands() {
  static constexpr CommandAdder kCommands[] = {
      AddReportCommand,  AddCompareCommand, AddSweepCommand,
      AddWeatherCommand, AddFansCommand,    AddInitCommand,
  };
  return kCommands;
}

}  // namespace barnvent
