// A run of the program on the real terminal, with every way it can end
// turned into the right exit status on a restored terminal. main uses it for
// the program; the end-to-end tests use it for their own small programs, so
// that both end the same way.
#ifndef BARNVENT_CONSOLE_TERMINAL_TERMINAL_RUN_HPP_
#define BARNVENT_CONSOLE_TERMINAL_TERMINAL_RUN_HPP_

#include <functional>

#include "console/console.hpp"

namespace barnvent {

inline constexpr int kNoTerminalStatus = 1;
inline constexpr int kInternalErrorStatus = 70;

// Whether standard input and output are both a terminal.
bool HasInteractiveTerminal();

// Takes the terminal, makes a console on it and runs `body`, then gives the
// terminal back and returns the exit status:
//   - body returns: the model is shown a last time, status 0; the screen the
//     console kept (Console::KeepScreen), if any, is written on the main
//     screen;
//   - RuntimeError: the screen as it was, then its line "Runtime error NNN
//     at PLACE." on standard error, status NNN;
//   - Interrupted (Ctrl+C, SIGINT): the screen as it was, then "^C" and a
//     line end on the terminal, status 255;
//   - Terminated (another ending signal, the terminal gone): 128 + signal;
//   - a terminal that cannot be driven: a line on standard error that names
//     its type, status 1;
//   - any other exception: a line on standard error, status 70.
// The terminal is restored before anything is written.
// REQUIRES: HasInteractiveTerminal().
int RunOnTerminal(const std::function<void(Console&)>& body);

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_TERMINAL_RUN_HPP_
