// Keys as a real terminal sends them, through tmux: modified and Alt keys as
// their PC keys, escape sequences that must never become letters, characters
// beyond ASCII, and a long paste.
#include <gtest/gtest.h>

#include <string>

#include "support/tmux_journey.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kDemo = BARNVENT_CONSOLE_DEMO;
constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

// The title of the second box of the building screen, shown once the
// elevation is taken.
constexpr const char* kUaPrompt = "UA in W/K";

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
};

// console_demo keys writes "key N: ch=C scan=S" for every key it reads.
bool WaitForKeyLine(TmuxSession& session, int count) {
  return session.WaitUntil(
      [count](const ShownScreen& s) { return s.Contains("key " + std::to_string(count) + ":"); });
}

TEST_F(KeyboardTest, ModifiedAndAltKeysArriveAsTheirPcKeys) {
  struct Case {
    const char* name;
    const char* tmux_key;  // a tmux key name, or nullptr
    const char* text;      // else text typed as it is
    int ch;
    int scan;
  } kCases[] = {
      {"Alt+x", "M-x", nullptr, 0, 45},          {"Alt+a", "M-a", nullptr, 0, 30},
      {"Alt+y", "M-y", nullptr, 0, 21},          {"Alt+1", "M-1", nullptr, 0, 120},
      {"Shift+F1", "S-F1", nullptr, 0, 84},      {"Ctrl+Left", "C-Left", nullptr, 0, 115},
      {"Alt+F2", "M-F2", nullptr, 0, 105},       {"Ctrl+F5", "C-F5", nullptr, 0, 98},
      {"Shift+Up", "S-Up", nullptr, 0, 72},      {"Ctrl+Up", "C-Up", nullptr, 0, 141},
      {"Alt+Down", "M-Down", nullptr, 0, 160},   {"Ctrl+Del", "C-DC", nullptr, 0, 147},
      {"Shift+Tab", "BTab", nullptr, 0, 15},     {"one half", nullptr, "\u00BD", 0xBD, 0},
      {"e acute", nullptr, "\u00E9", 0xE9, 0},   {"minus sign", nullptr, "\u2212", 0x2212, 0},
      {"en dash", nullptr, "\u2013", 0x2013, 0},
  };
  TmuxSession session({kDemo, "keys"});
  session.Start();
  ASSERT_TRUE(session.WaitForText("Press keys; q ends."));
  int count = 0;
  for (const Case& c : kCases) {
    if (c.tmux_key != nullptr) {
      session.Press(c.tmux_key);
    } else {
      session.Type(c.text);
    }
    ++count;
    // One line per key: a key whose bytes came apart would give two.
    ASSERT_TRUE(WaitForKeyLine(session, count)) << "case " << c.name << "\n"
                                                << session.Capture().Dump();
    const std::string line = "key " + std::to_string(count) + ": ch=" + std::to_string(c.ch) +
                             " scan=" + std::to_string(c.scan);
    EXPECT_TRUE(session.Capture().Contains(line)) << "case " << c.name << "\n"
                                                  << session.Capture().Dump();
  }
  // Sequences of no key are dropped whole: the next key is the next line.
  const char* kDropped[] = {
      "\x1b[99x",            // a CSI sequence of no key
      "\x1bOz",              // an SS3 sequence of no key
      "\x1b[<0;12;7M",       // an SGR mouse press
      "\x1b[<0;12;7m",       // and its release
      "\x1b[M !!",           // an X10 mouse report
      "\x1b[I\x1b[O",        // focus in and out
      "\x1b[97;5u",          // a kitty-style key
      "\x1b[200~\x1b[201~",  // the markers of an empty paste
  };
  for (const char* bytes : kDropped) session.SendBytes(bytes);
  session.Type("z");
  ASSERT_TRUE(WaitForKeyLine(session, count + 1)) << session.Capture().Dump();
  EXPECT_TRUE(session.Capture().Contains("key " + std::to_string(count + 1) + ": ch=122 scan=0"))
      << session.Capture().Dump();
  EXPECT_FALSE(session.Capture().Contains("key " + std::to_string(count + 2) + ":"))
      << session.Capture().Dump();
  session.Press("q");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 0);
}

// console_demo number: the answer starts at screen column 28, row 8.
constexpr int kAnswerColumn = 28;
constexpr int kAnswerRow = 8;

TEST_F(KeyboardTest, CharactersBeyondAsciiAreShownAndMakeTheNumberMalformed) {
  struct Case {
    const char* name;
    const char* typed;
    bool pasted;
  } kCases[] = {
      {"two and a half", "2\u00BD", false},
      {"e acute and a degree sign", "1\u00E95\u00B0", false},
      {"minus sign", "\u221250", false},
      {"en dash", "\u201350", true},
      {"pasted minus sign", "\x1b[200~\u221250\x1b[201~", true},
      {"no-break space", "5\u00A00", false},
  };
  TmuxSession session({kDemo, "number"});
  session.Start();
  ASSERT_TRUE(session.WaitForText("Enter a number: "));
  for (const Case& c : kCases) {
    if (c.pasted) {
      session.Paste(c.typed);
    } else {
      session.Type(c.typed);
    }
    // Shown as typed, the paste markers left out.
    std::string shown = c.typed;
    for (const char* marker : {"\x1b[200~", "\x1b[201~"}) {
      const std::size_t at = shown.find(marker);
      if (at != std::string::npos) shown.erase(at, 6);
    }
    const int length = [&shown] {
      int n = 0;
      for (const char ch : shown) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
      return n;
    }();
    ASSERT_TRUE(session.WaitUntil([&](const ShownScreen& s) {
      return s.TextAt(kAnswerColumn, kAnswerRow, length) == shown;
    })) << "case "
        << c.name << "\n"
        << session.Capture().Dump();
    session.Press("Enter");
    // Rejected: the answer cleared, the cursor back at it.
    ASSERT_TRUE(session.WaitUntil([&](const ShownScreen& s) {
      return s.TextAt(kAnswerColumn, kAnswerRow, length) == std::string(length, ' ') &&
             s.CursorColumn() == kAnswerColumn && s.CursorRow() == kAnswerRow;
    })) << "case "
        << c.name << "\n"
        << session.Capture().Dump();
    EXPECT_FALSE(session.Capture().Contains("You typed")) << "case " << c.name;
  }
  session.Type("12.5");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitForText("You typed 12.500.")) << session.Capture().Dump();
  session.Press("q");
  ASSERT_TRUE(session.WaitForExit());
  ASSERT_TRUE(session.FinishOutput());
  EXPECT_EQ(TmuxSession::CountBells(session.Output()), static_cast<int>(std::size(kCases)));
}

TEST_F(KeyboardTest, EscapeSequencesNeverReachANumberPrompt) {
  TmuxSession session({kProgram});
  session.Start();
  PassIntroduction(session, 3);
  ASSERT_TRUE(session.WaitForText(kElevationPrompt)) << session.Capture().Dump();
  // "250" with keys of no meaning here between its digits, all in one piece
  // as a fast terminal sends them: a function key, a modified cursor key, a
  // mouse report, a focus report, a kitty-style key, and a paste of "5".
  session.Paste("2\x1bOQ\x1b[1;5D\x1b[<0;3;4M\x1b[I\x1b[200~5\x1b[201~\x1b[99;9u\x1b[1;2P0\r");
  ASSERT_TRUE(session.WaitForText(kUaPrompt)) << session.Capture().Dump();
  EXPECT_TRUE(session.Capture().Contains("is: 250 ")) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit());
  ASSERT_TRUE(session.FinishOutput());
  EXPECT_EQ(TmuxSession::CountBells(session.Output()), 0);
}

// With TERM=linux on a terminal of the xterm family, F2 and F4 come as
// ESC O Q and ESC O S, which the Linux console's description does not name:
// they must not act as the letters Q (quit) and S (set points).
TEST_F(KeyboardTest, FunctionKeysOfAnotherTerminalFamilyAreNoLettersAtTheChangeMenu) {
  SessionOptions options;
  options.command = {kProgram};
  options.term = "linux";
  TmuxSession session(options);
  session.Start();
  PassIntroduction(session, 3);
  if (HasFatalFailure()) return;
  EnterFirstPass(session);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(session.WaitForText(kChangeMenuQuestion)) << session.Capture().Dump();
  // F2, then c: still running, and at the group question.
  session.SendBytes("\x1bOQ");
  session.Type("c");
  ASSERT_TRUE(session.WaitForText("<f>an selection or <s>etpoints?")) << session.Capture().Dump();
  EXPECT_FALSE(session.Exited());
  // F4, then b: the building parameters, not the set points.
  session.SendBytes("\x1bOS");
  session.Type("b");
  ASSERT_TRUE(session.WaitForText(kElevationPrompt)) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 255);
}

TEST_F(KeyboardTest, AltWithALetterIsOneKeyAtAnyKeyScreen) {
  TmuxSession session({kProgram});
  session.Start();
  ASSERT_TRUE(session.WaitForText(kIntroductionTexts[0]));
  // Alt+x moves on from the first screen only; were its x left behind as a
  // key of its own, the second screen would be skipped too.
  session.Press("M-x");
  ASSERT_TRUE(session.WaitForText(kIntroductionTexts[1])) << session.Capture().Dump();
  ASSERT_TRUE(session.WaitForKeysTaken());
  session.Type(" ");
  ASSERT_TRUE(session.WaitForText(kIntroductionTexts[2])) << session.Capture().Dump();
  ASSERT_TRUE(session.WaitForKeysTaken());
  EXPECT_FALSE(session.Capture().Contains(kElevationPrompt)) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 255);
}

TEST_F(KeyboardTest, AHundredThousandCharacterPasteIsTakenWhole) {
  TmuxSession session({kProgram});
  session.Start();
  PassIntroduction(session, 3);
  ASSERT_TRUE(session.WaitForText(kElevationPrompt)) << session.Capture().Dump();
  // 100,000 characters in one paste, then Enter: the line keeps its first
  // 126, the token is malformed and rings once; the entry that follows is
  // taken.
  session.Paste("\x1b[200~" + std::string(100000, 'x') + "\x1b[201~\r");
  ASSERT_TRUE(session.WaitUntil([&session](const ShownScreen&) {
    return TmuxSession::CountBells(session.Output()) == 1;
  })) << session.Capture().Dump();
  ASSERT_TRUE(session.WaitForKeysTaken());
  EXPECT_FALSE(session.Capture().Contains(kUaPrompt)) << session.Capture().Dump();
  session.Type("250");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitForText(kUaPrompt)) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit());
  ASSERT_TRUE(session.FinishOutput());
  EXPECT_EQ(TmuxSession::CountBells(session.Output()), 1);
}

}  // namespace
}  // namespace barnvent::testing
