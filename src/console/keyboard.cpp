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
  int characters = 0;
  const auto erase_last = [&] {
    // A character beyond ASCII is a lead byte and its continuation bytes.
    while (!line.empty() && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) {
      line.pop_back();
    }
    line.pop_back();
    --characters;
    EraseLastEcho();
  };
  for (;;) {
    const Key key = console_.ReadKey();
    if (key.ch == kKeyEnter || key.ch == 10) break;
    if (key.ch == kKeyBackspace || key.ch == 127) {
      if (!line.empty()) erase_last();
      continue;
    }
    if (key.ch == kKeyEscape) {
      while (!line.empty()) erase_last();
      continue;
    }
    if (!IsPrintable(key.ch)) continue;  // keys without a character, control keys
    if (characters >= kMaxLineLength) continue;
    const auto ch = static_cast<char32_t>(key.ch);
    line += EncodeUtf8(ch);
    ++characters;
    console_.WriteChar(ch);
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
