#include "console/console.hpp"

namespace barnvent {

Key Console::ReadKey() {
  if (pending_scan_ >= 0) {
    const int scan = pending_scan_;
    pending_scan_ = -1;
    return Key{0, scan};
  }
  // Keys already waiting are read before anything is drawn: the screen is
  // shown once they are all taken, so that typing ahead or a paste costs one
  // update. A bell is not put off: it sounds after what precedes it.
  if (PendingBells() > 0 || !terminal_.KeyWaiting()) Flush();
  return terminal_.ReadKey();
}

int Console::ReadKeyNoEcho() {
  if (pending_scan_ >= 0) return ReadKey().scan;
  const Key key = ReadKey();
  if (key.ch == 0) {
    pending_scan_ = key.scan;
    return 0;
  }
  return key.ch;
}

void Console::Flush() {
  const int bells = TakeBells();
  terminal_.Present(*this);
  for (int i = 0; i < bells; ++i) terminal_.Bell();
}

}  // namespace barnvent
