// The real terminal: shows the screen model through ncursesw and reads keys.
// It is the only code of the program that talks to the terminal; everything
// the screens see (windows, wrap, scroll, bell as character 7) lives in the
// model, and this class only copies the model's cells out and brings keys in.
//
// While an object exists the terminal is in the program's mode: the alternate
// screen, raw input without echo, keypad keys in their application mode, and
// handlers that only note a signal and wake the key wait: every signal whose
// default would end the program (INT, TERM, HUP, QUIT, USR1, USR2, ALRM,
// VTALRM, PROF, XCPU, XFSZ, and the like), the change of size (WINCH), the
// suspend (TSTP) and the continue (CONT); SIGPIPE is ignored, so that a write
// error is reported as one. Restore() (or the destructor) gives the terminal
// back as it was, on every path.
#ifndef BARNVENT_CONSOLE_TERMINAL_CURSES_TERMINAL_HPP_
#define BARNVENT_CONSOLE_TERMINAL_CURSES_TERMINAL_HPP_

#include <signal.h>

#include <deque>
#include <utility>
#include <vector>

#include "console/console.hpp"
#include "console/screen.hpp"
#include "console/terminal/key_decoder.hpp"
#include "console/terminal/terminal_type.hpp"

struct screen;  // curses' SCREEN

namespace barnvent {

class CursesTerminal : public Terminal {
 public:
  // The smallest terminal that shows the whole screen.
  static constexpr int kMinColumns = Screen::kWidth;
  static constexpr int kMinRows = Screen::kHeight;

  // REQUIRES: standard input and output are a terminal.
  // Takes the terminal over. Throws TerminalUnavailable when it cannot be
  // driven; the terminal is then untouched. A terminal smaller than 80x25 is
  // asked to grow (CSI 8;25;80 t) and given a moment to do so; it is asked
  // back to its old size by Restore(). With NO_COLOR set and not empty,
  // nothing is drawn in colour: bright text is bold, a background other
  // than black reversed.
  CursesTerminal();
  ~CursesTerminal() override;
  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  // Shows the model at the terminal's top left, sending only what differs
  // from what the terminal already shows, and puts the cursor at the model's
  // cursor. On a terminal smaller than 80x25 a message saying the size there
  // is, the size needed and how to get it is shown instead; the model comes
  // back as soon as the terminal is large enough. Throws Interrupted or
  // Terminated when an ending signal has arrived since the last check.
  void Present(const Screen& screen) override;

  // Rings the terminal's bell, after everything presented so far.
  void Bell() override;

  // Waits for a key, blocked on the terminal and on the signal handlers'
  // wake-up (no timeout, except the moment that tells a lone Esc from a
  // sequence). Keys typed while the terminal is too small are discarded,
  // except the interrupt and suspend keys. Throws Interrupted for Ctrl+C or
  // SIGINT (typed-ahead keys are discarded), and Terminated for another
  // ending signal or a terminal that has gone away. Ctrl+Z and SIGTSTP
  // suspend the program with the terminal restored; when it is continued
  // (after Ctrl+Z, SIGTSTP or SIGSTOP), the program's modes come back, the
  // whole screen is drawn again, and the wait goes on.
  Key ReadKey() override;

  // Whether a key has been typed or pasted that ReadKey would return at
  // once; reads what the terminal has sent, without waiting.
  bool KeyWaiting() override;

  // Gives the terminal back: main screen, the modes and size of before, the
  // signal handlers of before. Then, when `leave` is given, writes it on the
  // main screen, row by row in its colours (blank rows at its end left
  // out), the cursor at the start of the line below. Safe to call more than
  // once; afterwards the object must only be destroyed.
  void Restore(const Screen* leave = nullptr);

 private:
  enum class ColourMode { kSixteen, kEight, kNone };

  // The steps of taking the terminal over, in this order.
  void SetLocale();
  void SaveSignalHandlers();
  void OpenScreen();
  void SetInputModes();
  void NameKeys();
  void SetUpColours();
  void InstallSignalHandlers();
  void AskForSize();

  void RestoreSignalHandlers();
  void HandleSignals();
  void ThrowIfEnding();
  void Suspend();
  void Resume();
  void TakeSize();
  bool ReadInput();
  void TakeEvents();
  void WaitForInput();

  bool TooSmall() const;
  void Draw();
  void DrawModel();
  void DrawSizeMessage();
  void Repaint();
  void WriteScreen(const Screen& screen) const;

  ::screen* screen_ = nullptr;
  bool unicode_ = false;
  ColourMode colours_ = ColourMode::kNone;
  Screen last_;  // the model as last presented, for repainting
  KeyDecoder decoder_;
  std::deque<KeyEvent> ready_;  // decoded, not yet taken
  bool hung_up_ = false;
  int wake_read_ = -1;
  int wake_write_ = -1;
  // The size before the program asked for a larger one; 0 when it did not.
  int old_columns_ = 0;
  int old_rows_ = 0;
  // The signal handlers of before, brought back by Restore().
  std::vector<std::pair<int, struct sigaction>> old_actions_;
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_TERMINAL_CURSES_TERMINAL_HPP_
