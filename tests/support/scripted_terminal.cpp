#include "support/scripted_terminal.hpp"

#include "console/endings.hpp"

namespace barnvent::testing {
namespace {
constexpr int kInterruptMark = -1;
}

ScriptedTerminal& ScriptedTerminal::Keys(std::string_view keys) {
  for (const char c : keys) keys_.push_back(Key{static_cast<unsigned char>(c), 0});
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
  keys_.pop_front();
  if (key.ch == kInterruptMark || key.ch == 3) throw Interrupted();
  return key;
}

}  // namespace barnvent::testing
