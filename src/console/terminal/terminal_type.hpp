// Whether the terminal named by TERM can show the program at all.
#ifndef BARNVENT_CONSOLE_TERMINAL_TERMINAL_TYPE_HPP_
#define BARNVENT_CONSOLE_TERMINAL_TERMINAL_TYPE_HPP_

#include <stdexcept>

namespace barnvent {

// The terminal cannot be driven: TERM is not set, names a type this system
// does not know, or one that cannot place the cursor. The message names the
// type and says what is needed.
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Looks TERM up in the terminal descriptions without touching the terminal.
// Throws TerminalUnavailable unless it names a known type with cursor
// addressing that is not a printing terminal.
void CheckTerminalType();

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_TERMINAL_TYPE_HPP_
