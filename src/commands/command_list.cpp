// The registration point of the commands: one line per command, in the order
// --help lists them.
#include <array>

#include "commands/command_line.hpp"
#include "commands/sweep_command.hpp"

namespace barnvent {

std::span<const CommandAdder> ProgramCommands() {
  static constexpr std::array kCommands = {
      &AddSweepCommand,
  };
  return kCommands;
}

}  // namespace barnvent
