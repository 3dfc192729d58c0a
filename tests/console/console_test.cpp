// The console's key waits: a key without a character as 0 and then its scan
// code, or whole, and the screen shown only when no key is waiting.
#include "console/console.hpp"

#include <gtest/gtest.h>

#include "support/scripted_terminal.hpp"

namespace barnvent {
namespace {

// A scripted terminal that tells the console when keys are waiting, as the
// real one does for typed-ahead and pasted keys.
class TypeAheadTerminal : public testing::ScriptedTerminal {
 public:
  bool KeyWaiting() override { return keys_left() > 0; }
};

TEST(Console, AKeyWithoutACharacterIsZeroThenItsScanCodeOrOneWholeKey) {
  testing::ScriptedTerminal terminal;
  Console console(terminal);
  terminal.Special(kScanDelete).Keys("a").Special(kScanUp).Special(kScanDown);
  EXPECT_EQ(console.ReadKeyNoEcho(), 0);
  EXPECT_EQ(console.ReadKeyNoEcho(), kScanDelete);
  EXPECT_EQ(console.ReadKey(), (Key{'a', 0}));
  // A scan code left by ReadKeyNoEcho comes first in the whole key.
  EXPECT_EQ(console.ReadKeyNoEcho(), 0);
  EXPECT_EQ(console.ReadKey(), (Key{0, kScanUp}));
  EXPECT_EQ(console.ReadKey(), (Key{0, kScanDown}));
}

TEST(Console, TheScreenIsShownOnlyOnceTheWaitingKeysAreTaken) {
  TypeAheadTerminal terminal;
  Console console(terminal);
  terminal.Keys("abc");
  for (int i = 0; i < 3; ++i) {
    console.WriteText("x");
    console.ReadKey();
  }
  EXPECT_EQ(terminal.presents(), 0);
  // Only when the wait would block is the screen shown, all of it.
  EXPECT_THROW(console.ReadKey(), testing::ScriptExhausted);
  EXPECT_EQ(terminal.presents(), 1);
  EXPECT_EQ(terminal.shown().TextAt(1, 1, 3), "xxx");
}

TEST(Console, ABellIsNotPutOffByWaitingKeys) {
  TypeAheadTerminal terminal;
  Console console(terminal);
  terminal.Keys("ab");
  console.WriteText("\a");
  console.ReadKey();
  EXPECT_EQ(terminal.bells(), 1);
  EXPECT_EQ(terminal.presents(), 1);
}

}  // namespace
}  // namespace barnvent
