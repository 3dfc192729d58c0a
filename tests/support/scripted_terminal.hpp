// A terminal for tests: keys come from a script, the screen model is kept as
// presented, and presents and bells are counted. When the script runs out, a
// key read throws ScriptExhausted, so a test that waits for more input than it
// gave fails instead of hanging.
#ifndef BARNVENT_TESTS_SUPPORT_SCRIPTED_TERMINAL_HPP_
#define BARNVENT_TESTS_SUPPORT_SCRIPTED_TERMINAL_HPP_

#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/keyboard.hpp"
#include "data/design_data.hpp"
#include "screens/ui.hpp"
#include "support/memory_file_system.hpp"

namespace barnvent::testing {

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted() : std::runtime_error("the key script ran out") {}
};

class ScriptedTerminal : public Terminal {
 public:
  // Queues one key per character of `keys`, UTF-8 ('\r' is Enter, '\b'
  // Backspace, '\x1b' Esc, '\x03' the interrupt key).
  ScriptedTerminal& Keys(std::string_view keys);
  // Queues a typed line: its characters, then Enter.
  ScriptedTerminal& Line(std::string_view text);
  // Queues a key without a character.
  ScriptedTerminal& Special(int scan);
  // Queues the interrupt key.
  ScriptedTerminal& Interrupt();

  void Present(const Screen& screen) override;
  void Bell() override { ++bells_; }
  Key ReadKey() override;

  int bells() const { return bells_; }
  int presents() const { return presents_; }
  std::size_t keys_left() const { return keys_.size(); }
  // The screen as last presented.
  const Screen& shown() const { return shown_; }

 private:
  std::deque<Key> keys_;
  Screen shown_;
  int bells_ = 0;
  int presents_ = 0;
};

// Everything a screen needs in a test: a fresh design record, a console on a
// scripted terminal, the keyboard line stream and a data folder, bundled in
// `ui` as the screens take them. The folder is an empty one in memory unless
// the test hands in its own (a PosixFileSystem over a TempDir, a fake).
struct TestUi {
  TestUi() : TestUi(memory) {}
  explicit TestUi(FileSystem& folder) : console(terminal), keyboard(console), fs(folder) {}
  TestUi(const TestUi&) = delete;
  TestUi& operator=(const TestUi&) = delete;

  ScriptedTerminal terminal;
  Console console;
  Keyboard keyboard;
  DesignData d;
  ConsoleShared shared;
  MemoryFileSystem memory;
  FileSystem& fs;
  Ui ui{d, console, shared, keyboard, fs};
};

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_SCRIPTED_TERMINAL_HPP_
