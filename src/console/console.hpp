// The console of a run: the screen model plus the terminal that shows it and
// delivers keys. Screens draw on the model through the Screen operations and
// wait for keys with ReadKeyNoEcho, which first shows the model on the
// terminal: a whole screen drawn between two key waits costs one update.
#ifndef BARNVENT_CONSOLE_CONSOLE_HPP_
#define BARNVENT_CONSOLE_CONSOLE_HPP_

#include "console/screen.hpp"

namespace barnvent {

// A key as the terminal delivers it: a character (1..255), or for a key
// without a character (function and cursor keys) ch 0 and a PC scan code.
struct Key {
  int ch = 0;
  int scan = 0;
};

// PC scan codes of the keys without a character.
inline constexpr int kScanHome = 71;
inline constexpr int kScanUp = 72;
inline constexpr int kScanPageUp = 73;
inline constexpr int kScanLeft = 75;
inline constexpr int kScanRight = 77;
inline constexpr int kScanEnd = 79;
inline constexpr int kScanDown = 80;
inline constexpr int kScanPageDown = 81;
inline constexpr int kScanInsert = 82;
inline constexpr int kScanDelete = 83;

inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;

// What shows the screen and reads keys: the real terminal, or a scripted one
// in tests.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Shows the model; cells already shown need not be sent again.
  virtual void Present(const Screen& screen) = 0;
  // Sounds the bell once, after what was presented before.
  virtual void Bell() = 0;
  // Blocks until a key arrives. Throws Interrupted for the interrupt key and
  // Terminated for a termination signal.
  virtual Key ReadKey() = 0;
};

class Console : public Screen {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  // Shows the screen, waits for one key and returns its character without
  // showing it. A key without a character returns 0, and the next call
  // returns its scan code without waiting.
  int ReadKeyNoEcho();

  // Shows the model and sounds the bells rung since the last time.
  void Flush();

 private:
  Terminal& terminal_;
  int pending_scan_ = -1;
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_CONSOLE_HPP_
