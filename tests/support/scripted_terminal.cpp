/*
 * Plays queued keys back to the program in order and keeps a copy of the last screen presented;
 * the queueing methods return the terminal itself so that a script can be chained.
 */
#include "support/scripted_terminal.hpp"

#include "console/endings.hpp"

namespace barnvent::testing {
namespace {
// Decoded characters are never negative, so this cannot clash with a typed key.
constexpr int kInterruptMark = -1;
}

ScriptedTerminal& ScriptedTerminal::Keys(std::string_view keys) {
  // UTF-8: a character beyond ASCII is one key.
  std::size_t i = 0;
  while (i < keys.size()) {
    const auto lead = static_cast<unsigned char>(keys[i++]);
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // Keeps the payload bits of the lead byte: C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    int ch = extra == 0 ? lead : lead & (0x3F >> extra);
    for (; extra > 0 && i < keys.size(); --extra) {
      ch = (ch << 6) | (static_cast<unsigned char>(keys[i++]) & 0x3F);
    }
    keys_.push_back(Key{ch, 0});
  }
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Line(std::string_view text) {
  Keys(text);
  return Keys("\r");
}

ScriptedTerminal& ScriptedTerminal::Special(int scan) {
  keys_.push_back(Key{0, scan});
  return *this;
}

ScriptedTerminal& ScriptedTerminal::Interrupt() {
  keys_.push_back(Key{kInterruptMark, 0});
  return *this;
}

void ScriptedTerminal::Present(const Screen& screen) {
  shown_ = screen;
  ++presents_;
}

Key ScriptedTerminal::ReadKey() {
  if (keys_.empty()) throw ScriptExhausted();
  const Key key = keys_.front();
  // Removed before the throw, so the next read goes on after the interrupt.
  keys_.pop_front();
  if (key.ch == kInterruptMark || key.ch == 3) throw Interrupted();
  return key;
}

}  // namespace barnvent::testing
