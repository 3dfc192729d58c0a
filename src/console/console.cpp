#include "console/console.hpp"

namespace barnvent {

int Console::ReadKeyNoEcho() {
  if (pending_scan_ >= 0) {
    const int scan = pending_scan_;
    pending_scan_ = -1;
    return scan;
  }
  Flush();
  const Key key = terminal_.ReadKey();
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
