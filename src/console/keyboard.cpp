#include "console/keyboard.hpp"

#include "text/number_token.hpp"

namespace barnvent {

std::string Keyboard::ReadToken() {
  for (;;) {
    while (next_ < buffer_.size() && IsTokenSeparator(buffer_[next_])) ++next_;
    if (next_ < buffer_.size()) break;
    TypeLine();
  }
  const std::size_t start = next_;
  while (next_ < buffer_.size() && !IsTokenSeparator(buffer_[next_])) ++next_;
  return buffer_.substr(start, next_ - start);
}

char Keyboard::ReadChar() {
  if (next_ >= buffer_.size()) TypeLine();
  return buffer_[next_++];
}

void Keyboard::TypeLine() {
  std::string line;
  for (;;) {
    const int key = console_.ReadKeyNoEcho();
    if (key == 0) {
      console_.ReadKeyNoEcho();  // the scan code of a key without a character
      continue;
    }
    if (key == kKeyEnter || key == 10) break;
    if (key == kKeyBackspace || key == 127) {
      if (!line.empty()) {
        line.pop_back();
        EraseLastEcho();
      }
      continue;
    }
    if (key == kKeyEscape) {
      while (!line.empty()) {
        line.pop_back();
        EraseLastEcho();
      }
      continue;
    }
    if (key < 32 || key > 126) continue;  // other control keys
    if (static_cast<int>(line.size()) >= kMaxLineLength) continue;
    line += static_cast<char>(key);
    console_.WriteChar(static_cast<char32_t>(key));
  }
  console_.WriteText("\r\n");
  buffer_ = line + "\r\n";
  next_ = 0;
}

void Keyboard::EraseLastEcho() {
  // The last character echoed stands just left of the cursor, or, when the
  // echo wrapped (and perhaps scrolled the window), in the last column of the
  // row above. A character scrolled out of the window is gone already.
  int x = console_.CursorColumn();
  int y = console_.CursorRow();
  if (x > 1) {
    --x;
  } else if (y > 1) {
    x = console_.WindowWidth();
    --y;
  } else {
    return;
  }
  // Never the window's bottom-right cell, so the blank cannot scroll.
  console_.MoveCursor(x, y);
  console_.WriteChar(U' ');
  console_.MoveCursor(x, y);
}

}  // namespace barnvent
