// The console of a run: the screen model plus the terminal that shows it and
// delivers keys. Screens draw on the model through the Screen operations and
// wait for keys with ReadKeyNoEcho (or ReadKey, the same wait returning the
// whole key), which first shows the model on the terminal unless more keys
// are already waiting: a whole screen drawn between two key waits costs one
// update, and a long paste costs one update at its end.
#ifndef BARNVENT_CONSOLE_CONSOLE_HPP_
#define BARNVENT_CONSOLE_CONSOLE_HPP_

#include <optional>

#include "console/screen.hpp"

namespace barnvent {

// One key press: a character (its Unicode code point, 1 or more), or for a
// key without a character (function, cursor and Alt keys) ch 0 and a PC scan
// code.
struct Key {
  int ch = 0;
  int scan = 0;
  bool operator==(const Key&) const = default;
};

// PC scan codes of the keys without a character that the console names.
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

// Whether `ch` is a character that can be typed into a line and shown: not a
// control character (below 32, 127, or 128 to 159).
inline bool IsPrintable(int ch) { return ch >= 32 && ch != 127 && !(ch >= 128 && ch < 160); }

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
  // Whether ReadKey would return a key at once (typed ahead or pasted).
  virtual bool KeyWaiting() { return false; }
};

class Console : public Screen {
 public:
  explicit Console(Terminal& terminal) : terminal_(terminal) {}

  // Shows the screen unless keys are waiting, waits for one key and returns
  // its character without showing it. A key without a character returns 0,
  // and the next call returns its scan code without waiting.
  int ReadKeyNoEcho();

  // The same wait, returning the whole key in one value. A scan code left
  // by ReadKeyNoEcho comes first, as {0, scan}.
  Key ReadKey();

  // Shows the model and sounds the bells rung since the last time.
  void Flush();

  // Remembers the screen as it is now as the one to leave on the terminal
  // when the run ends normally; the last call counts.
  void KeepScreen() { kept_ = static_cast<const Screen&>(*this); }
  const std::optional<Screen>& KeptScreen() const { return kept_; }

 private:
  Terminal& terminal_;
  int pending_scan_ = -1;
  std::optional<Screen> kept_;
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_CONSOLE_HPP_
