/*
 * Turns an empty TERM, a failed terminfo lookup or a description without usable cursor addressing
 * into TerminalUnavailable, loading and freeing the description within one call.
 */
#include "console/terminal/terminal_type.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace barnvent {
namespace {

constexpr const char* kTypesThatWork = "such as xterm-256color, screen or linux";

// tigetstr answers null for an absent capability and (char*)-1 for a name that is not a string
// capability, so both are ruled out before the first character is read.
bool Present(const char* capability) {
  return capability != nullptr && reinterpret_cast<std::intptr_t>(capability) != -1 &&
         *capability != '\0';
}

}  // namespace

void CheckTerminalType() {
  const char* variable = std::getenv("TERM");
  const std::string type = variable == nullptr ? "" : variable;
  if (type.empty()) {
    throw TerminalUnavailable(
        std::string("TERM is not set; set it to the type of your terminal, ") + kTypesThatWork);
  }
  int status = 0;
  // Given a status pointer, setupterm returns ERR on failure; given null it would print a message
  // and exit.
  if (setupterm(type.c_str(), STDOUT_FILENO, &status) != OK) {
    throw TerminalUnavailable("the terminal type '" + type +
                              "' is not known on this system; set TERM to the type of your "
                              "terminal, " +
                              kTypesThatWork);
  }
  // Full-screen drawing needs the cursor placed anywhere on the screen.
  const bool addressable = Present(tigetstr("cup")) && tigetflag("hc") <= 0;
  // Freed after the last lookup, which needs it, and before the throw.
  del_curterm(cur_term);
  if (!addressable) {
    throw TerminalUnavailable("the terminal type '" + type +
                              "' cannot place the cursor on the screen; barnvent needs a "
                              "terminal that can: set TERM to its type, " +
                              kTypesThatWork);
  }
}

}  // namespace barnvent
