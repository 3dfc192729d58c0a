// The real terminal: shows the screen model through ncursesw and reads keys.
// It is the only code of the program that talks to the terminal; everything
// the screens see (windows, wrap, scroll, bell as character 7) lives in the
// model, and this class only copies the model's cells out and brings keys in.
//
// While an object exists the terminal is in the program's mode: the alternate
// screen, raw input without echo, Enter as 13, a short Esc delay, and handlers
// for SIGINT, SIGTERM, SIGHUP and SIGQUIT that only note the signal. Restore()
// (or the destructor) gives the terminal back as it was, on every path.
#ifndef BARNVENT_CONSOLE_TERMINAL_CURSES_TERMINAL_HPP_
#define BARNVENT_CONSOLE_TERMINAL_CURSES_TERMINAL_HPP_

#include <signal.h>

#include <array>
#include <stdexcept>

#include "console/console.hpp"
#include "console/screen.hpp"

struct screen;  // curses' SCREEN

namespace barnvent {

// The terminal cannot be driven at all (an unknown terminal type).
class TerminalUnavailable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CursesTerminal : public Terminal {
 public:
  // The smallest terminal that shows the whole screen.
  static constexpr int kMinColumns = Screen::kWidth;
  static constexpr int kMinRows = Screen::kHeight;

  // REQUIRES: standard input and output are a terminal.
  // Takes the terminal over. Throws TerminalUnavailable when curses cannot
  // drive it; the terminal is then untouched.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Shows the model at the terminal's top left, sending only what differs
  // from what the terminal already shows, and puts the cursor at the model's
  // cursor. On a terminal smaller than 80x25 a short message asking for a
  // larger one is shown instead; the model comes back as soon as the
  // terminal is large enough. Throws Interrupted or Terminated when a signal
  // has arrived since the last check.
  void Present(const Screen& screen) override;

  // Rings the terminal's bell, after everything presented so far.
  void Bell() override;

  // Waits for a key. Keys typed while the terminal is too small are
  // discarded, except the interrupt key. Throws Interrupted for Ctrl+C or
  // SIGINT (typed-ahead keys are discarded), and Terminated for SIGTERM,
  // SIGHUP, SIGQUIT or a terminal that has gone away.
  Key ReadKey() override;

  // Gives the terminal back: main screen, the modes of before, the signal
  // handlers of before. Safe to call more than once; afterwards the object
  // must only be destroyed.
  void Restore();

  // Whether the locale lets the terminal show the drawing characters; when
  // not, + - | # stand in for them.
  bool unicode() const { return unicode_; }

 private:
  enum class ColourMode { kSixteen, kEight, kNone };

  void CheckSignals();
  bool TooSmall() const;
  void Draw();
  void DrawModel();
  void DrawSizeMessage();
  void Repaint();

  ::screen* screen_ = nullptr;
  bool unicode_ = false;
  ColourMode colours_ = ColourMode::kNone;
  Screen last_;  // the model as last presented, for repainting
  // The signal handlers of before, brought back by Restore(): those of the
  // four ending signals, and of the two that curses handles itself.
  std::array<struct sigaction, 4> old_actions_{};
  std::array<struct sigaction, 2> curses_old_actions_{};
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_CURSES_TERMINAL_HPP_
