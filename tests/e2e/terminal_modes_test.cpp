// The terminal the program starts on and what happens to it while the
// program runs, through tmux: terminal types that cannot show the program,
// a terminal too small, NO_COLOR, and the program stopped and continued.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/tmux_journey.hpp"
#include "support/tmux_process.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kDemo = BARNVENT_CONSOLE_DEMO;
constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

class TerminalModesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  }
};

TEST_F(TerminalModesTest, TerminalsThatCannotShowTheProgramAreRefusedByName) {
  struct Case {
    const char* name;
    const char* term;
    const char* says;  // besides the type's name
  } kCases[] = {
      {"no cursor addressing", "dumb", "cannot place the cursor"},
      {"unknown type", "no-such-terminal", "not known"},
      {"TERM empty", "", "TERM is not set"},
  };
  for (const Case& c : kCases) {
    SessionOptions options;
    options.command = {kProgram};
    options.term = c.term;
    TmuxSession session(options);
    session.Start();
    ASSERT_TRUE(session.WaitForExit()) << "case " << c.name << "\n" << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), 1) << "case " << c.name;
    const ShownScreen shown = session.Capture();
    const std::string text = shown.RowText(1) + shown.RowText(2) + shown.RowText(3);
    // The type named as it was given.
    if (*c.term != '\0') {
      EXPECT_NE(text.find(std::string("'") + c.term + "'"), std::string::npos)
          << "case " << c.name << "\n"
          << shown.Dump();
    }
    EXPECT_NE(text.find(c.says), std::string::npos) << "case " << c.name << "\n" << shown.Dump();
    EXPECT_NE(text.find("TERM"), std::string::npos) << "case " << c.name << "\n" << shown.Dump();
    // The terminal was never taken over.
    EXPECT_EQ(session.SttyAfter(), session.SttyBefore()) << "case " << c.name;
    ASSERT_TRUE(session.FinishOutput());
    EXPECT_EQ(session.Output().find("\x1b[?1049h"), std::string::npos) << "case " << c.name;
  }
}

// `stty -a` without its first line, which gives the size.
std::string WithoutSize(const std::string& stty) { return stty.substr(stty.find('\n') + 1); }

// Whether `bytes` hold a select graphic rendition sequence that sets a
// colour.
bool SetsAColour(const std::string& bytes) {
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 1)) {
    std::size_t end = at + 2;
    while (end < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[end])) != 0 ||
                                  bytes[end] == ';' || bytes[end] == ':')) {
      ++end;
    }
    if (end >= bytes.size() || bytes[end] != 'm') continue;
    std::size_t start = at + 2;
    while (start < end) {
      const std::size_t stop = std::min(bytes.find_first_of(";:", start), end);
      const int code = std::atoi(bytes.substr(start, stop - start).c_str());
      if ((code >= 30 && code <= 49) || (code >= 90 && code <= 107)) return true;
      start = stop + 1;
    }
  }
  return false;
}

TEST_F(TerminalModesTest, ATerminalTooSmallIsAskedToGrowAndTheMessageSaysHow) {
  SessionOptions options;
  options.command = {kProgram};
  options.height = 24;
  TmuxSession session(options);
  session.Start();
  // tmux ignores the request to resize: the message stays.
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) {
    return s.Contains("The terminal is 80 columns by 24 rows.") &&
           s.Contains("barnvent needs at least 80 columns and 25 rows.") &&
           s.Contains("Make the window larger or its font smaller.");
  })) << session.Capture().Dump();
  EXPECT_NE(session.Output().find("\x1b[8;25;80t"), std::string::npos);
  // Grown by hand, the program's screen comes.
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitForText(kIntroductionTexts[0])) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 255);
  // The same modes; only the size changed, by hand.
  EXPECT_EQ(WithoutSize(session.SttyAfter()), WithoutSize(session.SttyBefore()));
  // The terminal never grew on request, so it is not asked back.
  ASSERT_TRUE(session.FinishOutput());
  EXPECT_EQ(session.Output().find("\x1b[8;24;80t"), std::string::npos);
}

// console_demo palette: text colour fg on background bg is 'a' + fg at
// column 2 + fg, row 2 + bg.
TEST_F(TerminalModesTest, NoColorDrawsWithoutColourBrightAsBold) {
  struct Case {
    const char* name;
    const char* no_color;
    bool colour;
  } kCases[] = {
      {"NO_COLOR set", "NO_COLOR=1", false},
      {"NO_COLOR empty", "NO_COLOR=", true},
  };
  for (const Case& c : kCases) {
    SessionOptions options;
    options.command = {kDemo, "palette"};
    options.environment = {c.no_color};
    TmuxSession session(options);
    session.Start();
    ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) {
      return s.TextAt(1, 20, 14) == "Press any key." && s.TextAt(1, 25, 10) == "bottom row" &&
             s.CursorColumn() == 15 && s.CursorRow() == 20;
    })) << "case "
        << c.name << "\n"
        << session.Capture().Dump();
    const ShownScreen shown = session.Capture();
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        const ShownCell& cell = shown.CellAt(2 + fg, 2 + bg);
        const std::string where = std::string("case ") + c.name + " fg " + std::to_string(fg) +
                                  " bg " + std::to_string(bg);
        ASSERT_EQ(cell.ch, static_cast<char32_t>('a' + fg)) << where << "\n" << shown.Dump();
        if (c.colour) {
          EXPECT_EQ(cell.fg, fg) << where;
          EXPECT_EQ(cell.bg, bg) << where;
        } else {
          // Bold stands for bright; a background other than black is shown
          // reversed.
          EXPECT_EQ(cell.fg, kDefaultColour) << where;
          EXPECT_EQ(cell.bg, kDefaultColour) << where;
          EXPECT_EQ(cell.bold, fg >= 8) << where;
          EXPECT_EQ(cell.reverse, bg != 0) << where;
        }
      }
    }
    session.Press("x");
    ASSERT_TRUE(session.WaitForExit());
    ASSERT_TRUE(session.FinishOutput());
    if (!c.colour) {
      // No colour was ever sent.
      EXPECT_FALSE(SetsAColour(session.Output())) << "case " << c.name;
    }
  }
}

// An idle program uses no CPU: its key wait blocks in poll() on the
// terminal and on the signal handlers' wake-up, with no timeout, instead of
// waking to look for signals.
TEST_F(TerminalModesTest, TheKeyWaitBlocksWithoutATimeout) {
  TmuxSession session({kProgram});
  session.Start();
  PassIntroduction(session, 1);
  ASSERT_TRUE(session.WaitForText(kIntroductionTexts[1])) << session.Capture().Dump();
  ASSERT_TRUE(session.WaitForKeysTaken());
  const std::string path = "/proc/" + std::to_string(session.ProgramPid()) + "/syscall";
  // /proc/PID/syscall: the number of the call it blocks in, then its
  // arguments: poll (7) of two descriptors with a timeout of -1.
  std::string call;
  ASSERT_TRUE(session.WaitUntil([&](const ShownScreen&) {
    std::ifstream in(path);
    std::getline(in, call);
    return call.rfind("7 ", 0) == 0;
  })) << call;
  std::istringstream fields(call);
  std::string number;
  std::string fds;
  std::string count;
  std::string timeout;
  fields >> number >> fds >> count >> timeout;
  EXPECT_EQ(count, "0x2") << call;
  EXPECT_TRUE(timeout == "0xffffffff" || timeout == "0xffffffffffffffff") << call;
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit());
}

// The terminal's modes as `stty -a` gives them for the pane's terminal.
std::string SttyOf(const TmuxSession& session) {
  return RunProcess({"stty", "-F", session.Format("#{pane_tty}"), "-a"}).out;
}

TEST_F(TerminalModesTest, ContinuedAfterAStopTheProgramTakesTheTerminalBackAndRepaints) {
  TmuxSession session({kProgram});
  session.Start();
  PassIntroduction(session, 3);
  TypeAfter(session, kElevationPrompt, "25");
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) { return s.Contains("is: 25"); }))
      << session.Capture().Dump();
  ASSERT_TRUE(session.WaitForKeysTaken());
  const ShownScreen before = session.Capture();
  const std::string modes = SttyOf(session);
  ASSERT_FALSE(modes.empty());

  ASSERT_TRUE(session.Signal(SIGSTOP));
  // While it is stopped, what a shell would do: its own modes, its lines
  // over the screen.
  ASSERT_EQ(RunProcess({"stty", "-F", session.Format("#{pane_tty}"), "sane"}).status, 0);
  {
    const int fd = open(session.Format("#{pane_tty}").c_str(), O_WRONLY | O_NOCTTY);
    ASSERT_GE(fd, 0);
    const std::string lines = "\x1b[2J\x1b[H$ jobs\r\n[1]+  Stopped   barnvent\r\n$ ";
    ASSERT_EQ(write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    close(fd);
  }
  ASSERT_TRUE(session.WaitForText("Stopped   barnvent")) << session.Capture().Dump();
  EXPECT_NE(SttyOf(session), modes);

  ASSERT_TRUE(session.Signal(SIGCONT));
  ASSERT_TRUE(session.WaitUntil([&before](const ShownScreen& s) { return s == before; }))
      << session.Capture().Dump();
  EXPECT_EQ(SttyOf(session), modes);
  // It waits where it waited: the entry goes on.
  session.Type("0");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitForText("UA in W/K")) << session.Capture().Dump();
  EXPECT_TRUE(session.Capture().Contains("is: 250 ")) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitForExit());
  EXPECT_EQ(session.ExitStatus(), 255);
  EXPECT_EQ(session.SttyAfter(), session.SttyBefore());
}

TEST_F(TerminalModesTest, CtrlZSuspendsToTheShellAndFgBringsTheScreenBack) {
  if (!ProgramInPath("bash")) GTEST_SKIP() << "bash is not installed";
  SessionOptions options;
  options.command = {kProgram};
  options.interactive_shell = true;
  TmuxSession session(options);
  session.Start();
  ASSERT_TRUE(session.WaitForText("$ ")) << session.Capture().Dump();
  session.Type("stty -a > " + session.ControlFile("stty.before") + "; clear");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) {
    return s.RowText(1).rfind("$ ", 0) == 0 && !s.Contains("stty");
  })) << session.Capture().Dump();
  session.Type(session.ProgramCommandLine());
  session.Press("Enter");
  PassIntroduction(session, 3);
  TypeAfter(session, kElevationPrompt, "25");
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) { return s.Contains("is: 25"); }))
      << session.Capture().Dump();
  ASSERT_TRUE(session.WaitForKeysTaken());
  const ShownScreen before = session.Capture();

  session.Press("C-z");
  // The shell has the terminal, in its own modes, on its own screen.
  ASSERT_TRUE(session.WaitForText("Stopped")) << session.Capture().Dump();
  EXPECT_FALSE(session.AlternateScreen());
  session.Type("stty -a > " + session.ControlFile("stty.after"));
  session.Press("Enter");
  ASSERT_TRUE(session.WaitUntil([&session](const ShownScreen&) {
    return !session.SttyAfter().empty();
  })) << session.Capture().Dump();
  EXPECT_EQ(session.SttyAfter(), session.SttyBefore());

  session.Type("fg");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitUntil([&before](const ShownScreen& s) { return s == before; }))
      << session.Capture().Dump();
  EXPECT_TRUE(session.AlternateScreen());
  session.Type("0");
  session.Press("Enter");
  ASSERT_TRUE(session.WaitForText("UA in W/K")) << session.Capture().Dump();
  EXPECT_TRUE(session.Capture().Contains("is: 250 ")) << session.Capture().Dump();
  session.Press("C-c");
  ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) { return s.Contains("^C"); }))
      << session.Capture().Dump();
  ASSERT_TRUE(session.WaitForProgramGone());
}

}  // namespace
}  // namespace barnvent::testing
