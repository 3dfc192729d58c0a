// The registration point of the commands: one line per command, in the order
// --help lists them.
#include <array>

#include "commands/command_line.hpp"
#include "commands/fans_command.hpp"
#include "commands/weather_command.hpp"

namespace barnvent {

std::span<const CommandAdder> ProgramCommands() {
  static constexpr std::array<CommandAdder, 2> kCommands = {
      AddWeatherCommand,
      AddFansCommand,
  };
  return kCommands;
}

}  // namespace barnvent
