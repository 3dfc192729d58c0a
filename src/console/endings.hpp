// The two endings that come from the console rather than from a file: the
// interrupt key (Ctrl+C, or SIGINT from outside) and another signal that ends
// the program (SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, ..., or the terminal gone).
// Both are thrown from the key wait (or the screen output before it) and
// caught by RunOnTerminal, which restores the terminal first.
#ifndef BARNVENT_CONSOLE_ENDINGS_HPP_
#define BARNVENT_CONSOLE_ENDINGS_HPP_

#include <stdexcept>

namespace barnvent {

// Ends with "^C" and a line end on the restored terminal, exit status 255.
class Interrupted : public std::runtime_error {
 public:
  Interrupted() : std::runtime_error("interrupted") {}
};

// Ends quietly with exit status 128 + signal.
class Terminated : public std::runtime_error {
 public:
  explicit Terminated(int signal) : std::runtime_error("terminated"), signal_(signal) {}
  int signal() const { return signal_; }

 private:
  int signal_;
};

inline constexpr int kInterruptedStatus = 255;

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_ENDINGS_HPP_
