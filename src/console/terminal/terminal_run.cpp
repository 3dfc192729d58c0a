#include "console/terminal/terminal_run.hpp"

#include <unistd.h>

#include <cstdio>
#include <exception>
#include <string>

#include "console/endings.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "data/runtime_error.hpp"

namespace barnvent {
namespace {

void WriteLine(std::FILE* stream, const std::string& text) {
  std::fputs(text.c_str(), stream);
  std::fputc('\n', stream);
  std::fflush(stream);
}

}  // namespace

bool HasInteractiveTerminal() { return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1; }

int RunOnTerminal(const std::function<void(Console&)>& body) {
  try {
    CursesTerminal terminal;
    Console console(terminal);
    // Every ending below restores the terminal before it writes, so that
    // what it writes stays on the user's screen and not on the alternate one.
    // The screen stays on the user's terminal where the dialogue ends there:
    // after a normal end the one the run kept, after a runtime error or the
    // interrupt key the screen of that moment, above the ending's line.
    try {
      body(console);
      console.Flush();
      const std::optional<Screen>& kept = console.KeptScreen();
      terminal.Restore(kept ? &*kept : nullptr);
      return 0;
    } catch (const RuntimeError& error) {
      terminal.Restore(&console);
      WriteLine(stderr, error.what());
      return error.code();
    } catch (const Interrupted&) {
      terminal.Restore(&console);
      WriteLine(stdout, "^C");
      return kInterruptedStatus;
    } catch (const Terminated& ending) {
      terminal.Restore();
      return 128 + ending.signal();
    } catch (const std::exception& error) {
      terminal.Restore();
      WriteLine(stderr, std::string("barnvent: internal error: ") + error.what());
      return kInternalErrorStatus;
    }
  } catch (const TerminalUnavailable& error) {
    WriteLine(stderr, std::string("barnvent: ") + error.what());
    return kNoTerminalStatus;
  }
}

}  // namespace barnvent
