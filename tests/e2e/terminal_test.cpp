// The real terminal end to end: console_demo draws through the console layer
// on the curses terminal inside tmux, and the tests read back what the
// terminal shows and the bells and bytes it was sent. How runs end is checked
// with barnvent itself (endings_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kDemo = BARNVENT_CONSOLE_DEMO;

class TerminalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
};

// Where console_demo palette puts text colour fg on background bg.
constexpr int PaletteColumn(int fg) { return 2 + fg; }
constexpr int PaletteRow(int bg) { return 2 + bg; }

// Waits until the palette screen is shown whole. A screen may reach the
// terminal in several writes; its last row drawn, and the cursor back at
// the end of "Press any key." after it, mean all of it is there.
bool WaitForPalette(TmuxSession& session) {
  return session.WaitUntil([](const ShownScreen& s) {
    return s.TextAt(1, 20, 14) == "Press any key." && s.TextAt(1, 25, 10) == "bottom row" &&
           s.CursorColumn() == 15 && s.CursorRow() == 20;
  });
}

TEST_F(TerminalTest, EveryTextColourShowsOnEveryBackground) {
  struct Case {
    const char* name;
    const char* term;
    bool bright_as_bold;
  } kCases[] = {
      {"16 colours", kTerm256, false},
      {"8 colours", kTerm8, true},
  };
  for (const Case& c : kCases) {
    SessionOptions options;
    options.command = {kDemo, "palette"};
    options.term = c.term;
    TmuxSession session(options);
    session.Start();
    ASSERT_TRUE(WaitForPalette(session)) << "case " << c.name << "\n" << session.Capture().Dump();
    const ShownScreen shown = session.Capture();
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        const ShownCell& cell = shown.CellAt(PaletteColumn(fg), PaletteRow(bg));
        const std::string where = std::string("case ") + c.name + " fg " + std::to_string(fg) +
                                  " bg " + std::to_string(bg) + "\n" + shown.Dump();
        EXPECT_EQ(cell.ch, static_cast<char32_t>('a' + fg)) << where;
        // Light grey on black too is sent as those two colours, never left
        // to the terminal's own, which may be black on white.
        EXPECT_EQ(cell.fg, fg) << where;
        EXPECT_EQ(cell.bg, bg) << where;
        EXPECT_EQ(cell.bold, c.bright_as_bold && fg >= 8) << where;
      }
    }
  }
}

TEST_F(TerminalTest, FramesBoxesAndCentredTextShowTheirCharacters) {
  TmuxSession session({kDemo, "palette"});
  session.Start();
  ASSERT_TRUE(WaitForPalette(session)) << session.Capture().Dump();
  const ShownScreen s = session.Capture();
  // The double frame: window columns 20..40, rows 2..6, yellow on blue.
  // The titled box: screen 45..70 x 2..12, frame 11 on band 3, body 1, title
  // "Demo box" in column (70 - 45 - 8) / 2 + 2 = 10 of the band, "centred" in
  // column (70 - 45 - 7 + 2) / 2 = 10 of the interior, which starts at
  // screen column 46, row 6.
  struct Case {
    const char* name;
    int col, row;
    const char* text;
    int fg, bg;
  } kCases[] = {
      {"frame top", 20, 2, "╔═══════════════════╗", 14, 1},
      {"frame left side", 20, 4, "║", 14, 1},
      {"frame right side", 40, 4, "║", 14, 1},
      {"frame bottom", 20, 6, "╚═══════════════════╝", 14, 1},
      {"box top edge", 46, 2, "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀", 11, 3},
      {"box left side", 45, 5, "█", 11, 1},
      {"box right side", 70, 9, "█", 11, 1},
      {"box title", 54, 3, "Demo box", 1, 3},
      {"band bottom edge", 46, 4, "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄", 11, 3},
      {"box bottom edge", 46, 11, "▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄", 11, 1},
      {"centred text", 55, 7, "centred", 3, 1},
      {"bottom row", 1, 25, "bottom row", 15, 4},
  };
  for (const Case& c : kCases) {
    const std::string text = c.text;
    std::size_t length = 0;
    for (const char ch : text) length += (static_cast<unsigned char>(ch) & 0xC0) != 0x80;
    EXPECT_EQ(s.TextAt(c.col, c.row, static_cast<int>(length)), text) << "case " << c.name << "\n"
                                                                      << s.Dump();
    for (int i = 0; i < static_cast<int>(length); ++i) {
      const ShownCell& cell = s.CellAt(c.col + i, c.row);
      EXPECT_EQ(cell.fg, c.fg) << "case " << c.name << " column " << c.col + i;
      EXPECT_EQ(cell.bg, c.bg) << "case " << c.name << " column " << c.col + i;
    }
  }
  // Filling the bottom row, its last cell included, scrolled nothing: the
  // rows above are where they were drawn.
  EXPECT_EQ(s.RowText(1), std::string(80, ' ')) << s.Dump();
  EXPECT_EQ(s.RowText(24), std::string(80, ' ')) << s.Dump();
  EXPECT_EQ(s.CursorColumn(), 15);
  EXPECT_EQ(s.CursorRow(), 20);

  session.Press("x");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 0);
}

// console_demo number: the box's interior starts at screen column 11, row 7;
// the prompt is at its (2, 2), so the answer starts at screen column 28.
constexpr int kAnswerColumn = 28;
constexpr int kAnswerRow = 8;

TEST_F(TerminalTest, TypedNumberIsCorrectedAndARejectedOneRingsOnce) {
  TmuxSession session({kDemo, "number"});
  session.Start();
  ASSERT_TRUE(session.WaitForText("Enter a number: "));

  // Q is in no text of the first screen and in no control sequence, so its
  // echo marks where the output for the typing begins.
  session.Type("1Q");
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) {
    return s.TextAt(kAnswerColumn, kAnswerRow, 2) == "1Q";
  })) << session.Capture().Dump();
  session.Press("Enter");
  // Rejected: the answer cleared, the cursor back at the answer.
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) {
    return s.TextAt(kAnswerColumn, kAnswerRow, 2) == "  " && s.CursorColumn() == kAnswerColumn &&
           s.CursorRow() == kAnswerRow;
  })) << session.Capture().Dump();
  session.Type("13");
  session.Press("BSpace");
  session.Type("2.5");
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) {
    return s.TextAt(kAnswerColumn, kAnswerRow, 5) == "12.5 ";
  })) << session.Capture().Dump();
  session.Press("Enter");
  ASSERT_TRUE(session.WaitForText("You typed 12.500.")) << session.Capture().Dump();
  session.Press("q");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 0);

  ASSERT_TRUE(session.FinishOutput());
  const std::string output = session.Output();
  EXPECT_EQ(TmuxSession::CountBells(output), 1);
  ASSERT_EQ(std::count(output.begin(), output.end(), 'Q'), 1);
  const std::size_t first_screen = output.find('Q');
  const std::size_t typing = output.size() - first_screen;
  // Eleven keys, the answer line and the ending cost far less than the first
  // screen: only the changed cells were sent, never the whole screen again.
  EXPECT_GT(first_screen, 1000u);
  EXPECT_LT(typing, first_screen / 4)
      << "first screen " << first_screen << " bytes, then " << typing;
}

TEST_F(TerminalTest, KeysArriveAsTheTerminalSendsThem) {
  struct Case {
    const char* name;
    const char* tmux_key;
    int ch;
    int scan;
  } kCases[] = {
      {"letter", "a", 'a', 0},
      {"Enter", "Enter", 13, 0},
      {"Backspace", "BSpace", 8, 0},
      {"Esc", "Escape", 27, 0},
      {"Delete", "DC", 0, 83},
      {"Insert", "IC", 0, 82},
      {"F1", "F1", 0, 59},
      {"F10", "F10", 0, 68},
      {"F12", "F12", 0, 134},
      {"Home", "Home", 0, 71},
      {"End", "End", 0, 79},
      {"Up", "Up", 0, 72},
      {"Down", "Down", 0, 80},
      {"Left", "Left", 0, 75},
      {"Right", "Right", 0, 77},
      {"PgUp", "PPage", 0, 73},
      {"PgDn", "NPage", 0, 81},
      // The other ways a terminal sends Enter and Backspace.
      {"keypad Enter", "KPEnter", 13, 0},
      {"Ctrl+J", "C-j", 13, 0},
      {"Ctrl+H", "C-h", 8, 0},
      // The keypad in application mode types its characters.
      {"keypad 0", "KP0", '0', 0},
      {"keypad 9", "KP9", '9', 0},
      {"keypad point", "KP.", '.', 0},
      {"keypad minus", "KP-", '-', 0},
  };
  TmuxSession session({kDemo, "keys"});
  session.Start();
  ASSERT_TRUE(session.WaitForText("Press keys; q ends."));
  int count = 0;
  for (const Case& c : kCases) {
    session.Press(c.tmux_key);
    const std::string line = "key " + std::to_string(++count) + ": ch=" + std::to_string(c.ch) +
                             " scan=" + std::to_string(c.scan);
    // Waiting for the key's own line before the next key also keeps Esc
    // apart from what follows it.
    EXPECT_TRUE(session.WaitUntil([&](const ShownScreen& s) {
      return s.Contains("key " + std::to_string(count) + ":");
    })) << "case "
        << c.name;
    EXPECT_TRUE(session.Capture().Contains(line)) << "case " << c.name << "\n"
                                                  << session.Capture().Dump();
  }
  session.Press("q");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 0);
}

TEST_F(TerminalTest, SmallTerminalAsksForRoomAndTheScreenComesBack) {
  TmuxSession session({kDemo, "palette"});
  session.Start();
  ASSERT_TRUE(WaitForPalette(session)) << session.Capture().Dump();
  const ShownScreen full = session.Capture();

  session.Resize(70, 20);
  ASSERT_TRUE(session.WaitForText("at least 80 columns and 25 rows")) << session.Capture().Dump();
  EXPECT_FALSE(session.Capture().Contains("Press any key."));
  // A key typed while the screen cannot be seen is not taken: the demo
  // would end on any key.
  session.Press("x");
  // Resized only once the key is read, so that it is read while small.
  ASSERT_TRUE(session.WaitForKeysTaken());
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitUntil([&](const ShownScreen& s) { return s == full; }))
      << session.Capture().Dump();
  EXPECT_FALSE(session.Exited());

  // Larger than needed: the screen at the top left, the rest blank.
  session.Resize(100, 30);
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) { return s.width() == 100; }));
  ASSERT_TRUE(session.WaitUntil([&](const ShownScreen& s) {
    for (int row = 1; row <= 25; ++row) {
      if (s.TextAt(1, row, 80) != full.RowText(row) || s.TextAt(81, row) != std::string(20, ' ')) {
        return false;
      }
    }
    for (int row = 26; row <= 30; ++row) {
      if (s.RowText(row) != std::string(100, ' ')) return false;
    }
    return s.CursorColumn() == full.CursorColumn() && s.CursorRow() == full.CursorRow();
  })) << session.Capture().Dump();
  const ShownScreen large = session.Capture();
  for (int row = 1; row <= 25; ++row) {
    for (int col = 1; col <= 80; ++col) {
      if (full.CellAt(col, row).ch == U' ') continue;
      EXPECT_EQ(large.CellAt(col, row).fg, full.CellAt(col, row).fg) << col << "," << row;
      EXPECT_EQ(large.CellAt(col, row).bg, full.CellAt(col, row).bg) << col << "," << row;
    }
  }

  session.Press("x");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 0);
}

}  // namespace
}  // namespace barnvent::testing
