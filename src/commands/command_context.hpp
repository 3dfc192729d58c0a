// What every command works with: the folder it reads and writes through, and
// the two streams it reports to. main hands the real folder and the standard
// streams; a test hands a temporary folder and string streams.
#ifndef BARNVENT_COMMANDS_COMMAND_CONTEXT_HPP_
#define BARNVENT_COMMANDS_COMMAND_CONTEXT_HPP_

#include <optional>
#include <ostream>

#include "data/file_system.hpp"

namespace barnvent {

struct CommandContext {
  FileSystem& fs;     // the current folder: data files, design files
  std::ostream& out;  // results only
  std::ostream& err;  // every message, one line per problem
  // The exit status of the command that ran; set by the command's callback
  // (see AddCommand), empty while no command has run.
  std::optional<int> status;
};

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_COMMAND_CONTEXT_HPP_
