// Every way a run of the real program ends, in tmux: the exit status, what
// stays on the user's screen (the screen of the ending and its line), and a
// terminal given back exactly as it was (`stty -a` in the pane before and
// after, the main screen back).
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/program_copy.hpp"
#include "support/tmux_journey.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

// Where the run is when it is ended.
enum class Place {
  kIntroduction,  // the second introduction screen, waiting for a key
  kNumberPrompt,  // the elevation prompt, "25" typed and not yet entered
  kChangeMenu,    // the first question of the change menu
  kLoading,       // past the introduction, loading the data files
};

// How it is ended.
enum class Ending {
  kKeys,     // the keys of a normal end: quit at the change menu
  kCtrlC,    // the interrupt key
  kSignal,   // a signal sent to the program
  kIgnored,  // a signal the program ignores, then the interrupt key
  kNone,     // nothing: the run ends by itself
};

// A text the screen left on the terminal shows, at its place on the screen.
struct Kept {
  int col;
  int row;
  const char* text;
};

struct Case {
  const char* name;
  Place place;
  Ending ending;
  int signal;
  int status;
  // The screen left behind: texts at their places, and its last row that is
  // not blank; none when kept is empty.
  std::vector<Kept> kept;
  int last_row;
  const char* line;  // the line after the screen, or nullptr
};

void Reach(TmuxSession& session, Place place) {
  switch (place) {
    case Place::kIntroduction:
      PassIntroduction(session, 1);
      ASSERT_TRUE(session.WaitForText(kIntroductionTexts[1])) << session.Capture().Dump();
      return;
    case Place::kNumberPrompt:
      PassIntroduction(session, 3);
      TypeAfter(session, kElevationPrompt, "25");
      ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) { return s.Contains("is: 25"); }))
          << session.Capture().Dump();
      return;
    case Place::kChangeMenu:
      PassIntroduction(session, 3);
      if (::testing::Test::HasFatalFailure()) return;
      EnterFirstPass(session);
      return;
    case Place::kLoading:
      PassIntroduction(session, 3);
      return;
  }
}

// The screens the runs end on, as their screens define them.
const std::vector<Kept> kDataNeeded = {
    {7, 3, "WELCOME TO THE DUTY FACTOR CALCULATION PROGRAM"},
    {30, 15, " You will also need data related to thermal  "},
    {40, 24, "press any key to continue"},
};
const std::vector<Kept> kHowToAnswer = {
    {17, 5, "The next windows will provide you opportunities  "},
    {4, 16, "NOTE: When BARNVENT starts it will need three data files on the currently"},
    {6, 23, "and add them before starting BARNVENT again.                         "},
};
const std::vector<Kept> kElevationTyped = {
    {4, 2, "elevation in m!"},
    {7, 6, "is: 25"},
};
const std::vector<Kept> kResultsAndMenu = {
    {33, 6, "\u2551         Ventilation Stages\u2551"},
    {38, 22, "  Next you can change design parameters"},
    {38, 23, "        Changes <c> or Quit <q>? "},
};

TEST(Endings, EveryEndingGivesTheTerminalBackAsItWas) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const Case kCases[] = {
      // Nothing was changed, so quitting asks no save question; the results
      // and the menu stay on the terminal.
      {"normal quit", Place::kChangeMenu, Ending::kKeys, 0, 0, kResultsAndMenu, 24, nullptr},
      // A copy of the program without installed defaults, so that the missing
      // file is found nowhere.
      {"runtime error", Place::kLoading, Ending::kNone, 0, 2, kHowToAnswer, 24,
       "Runtime error 002 at Bin_Temp.Dat"},
      {"Ctrl+C at a key wait", Place::kIntroduction, Ending::kCtrlC, 0, 255, kDataNeeded, 25, "^C"},
      {"Ctrl+C at a number prompt", Place::kNumberPrompt, Ending::kCtrlC, 0, 255, kElevationTyped,
       24, "^C"},
      {"SIGINT from outside", Place::kNumberPrompt, Ending::kSignal, SIGINT, 255, kElevationTyped,
       24, "^C"},
      {"SIGPIPE is ignored", Place::kNumberPrompt, Ending::kIgnored, SIGPIPE, 255, kElevationTyped,
       24, "^C"},
      {"SIGTERM", Place::kNumberPrompt, Ending::kSignal, SIGTERM, 128 + SIGTERM, {}, 0, nullptr},
      {"SIGHUP", Place::kChangeMenu, Ending::kSignal, SIGHUP, 128 + SIGHUP, {}, 0, nullptr},
      {"SIGQUIT", Place::kIntroduction, Ending::kSignal, SIGQUIT, 128 + SIGQUIT, {}, 0, nullptr},
      {"SIGUSR1", Place::kNumberPrompt, Ending::kSignal, SIGUSR1, 128 + SIGUSR1, {}, 0, nullptr},
      {"SIGUSR2", Place::kIntroduction, Ending::kSignal, SIGUSR2, 128 + SIGUSR2, {}, 0, nullptr},
      {"SIGALRM", Place::kNumberPrompt, Ending::kSignal, SIGALRM, 128 + SIGALRM, {}, 0, nullptr},
      {"SIGVTALRM",
       Place::kIntroduction,
       Ending::kSignal,
       SIGVTALRM,
       128 + SIGVTALRM,
       {},
       0,
       nullptr},
      {"SIGPROF", Place::kNumberPrompt, Ending::kSignal, SIGPROF, 128 + SIGPROF, {}, 0, nullptr},
      {"SIGXCPU", Place::kIntroduction, Ending::kSignal, SIGXCPU, 128 + SIGXCPU, {}, 0, nullptr},
      {"SIGXFSZ", Place::kNumberPrompt, Ending::kSignal, SIGXFSZ, 128 + SIGXFSZ, {}, 0, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.name);
    const bool loading = c.place == Place::kLoading;
    TmuxSession session({loading ? ProgramWithoutInstalledData() : std::string(kProgram)});
    if (loading) std::filesystem::remove(session.work() / "Bin_Temp.Dat");
    session.Start();
    Reach(session, c.place);
    if (HasFatalFailure()) return;

    switch (c.ending) {
      case Ending::kKeys:
        session.Type("q");
        break;
      case Ending::kCtrlC:
        session.Press("C-c");
        break;
      case Ending::kSignal:
        ASSERT_TRUE(session.Signal(c.signal));
        break;
      case Ending::kIgnored: {
        ASSERT_TRUE(session.Signal(c.signal));
        // Still there and still taking keys.
        session.Type("7");
        ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) { return s.Contains("is: 257"); }))
            << session.Capture().Dump();
        session.Press("BSpace");
        ASSERT_TRUE(session.WaitUntil([](const ShownScreen& s) { return s.Contains("is: 25 "); }))
            << session.Capture().Dump();
        session.Press("C-c");
        break;
      }
      case Ending::kNone:
        break;
    }
    ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), c.status);

    EXPECT_FALSE(session.AlternateScreen());
    ASSERT_FALSE(session.SttyBefore().empty());
    EXPECT_EQ(session.SttyAfter(), session.SttyBefore());

    // The shell's screen is back, with what was written after the terminal
    // was restored: the screen of the ending, then the ending's line.
    const ShownScreen after = session.CaptureWithHistory();
    if (c.kept.empty()) {
      EXPECT_TRUE(after.Blank()) << after.Dump();
      continue;
    }
    // The screen was written from the first line on.
    const Kept& first = c.kept.front();
    const std::string first_text = first.text;
    int offset = -1;
    for (int line = 1; line <= after.height() && offset < 0; ++line) {
      if (after.TextAt(first.col, line).substr(0, first_text.size()) == first_text) {
        offset = line - first.row;
      }
    }
    ASSERT_EQ(offset, 0) << after.Dump();
    for (const Kept& k : c.kept) {
      const std::string text = k.text;
      EXPECT_EQ(after.TextAt(k.col, k.row).substr(0, text.size()), text) << "row " << k.row << "\n"
                                                                         << after.Dump();
    }
    // The line may wrap onto a second row; nothing follows it.
    const std::string line = c.line == nullptr ? "" : c.line;
    const std::string written =
        after.RowText(c.last_row + 1) +
        (c.last_row + 2 <= after.height() ? after.RowText(c.last_row + 2) : "");
    EXPECT_EQ(written.substr(0, line.size()), line) << after.Dump();
    const int rows =
        written.find_last_not_of(' ') < 80 || written.find_last_not_of(' ') == std::string::npos
            ? 1
            : 2;
    for (int row = c.last_row + 1 + rows; row <= after.height(); ++row) {
      EXPECT_EQ(after.RowText(row), std::string(static_cast<std::size_t>(after.width()), ' '))
          << "row " << row << "\n"
          << after.Dump();
    }
  }
}

// The colours of the screen left behind are the screen's own.
TEST(Endings, TheScreenLeftBehindKeepsItsColours) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  TmuxSession session({ProgramWithoutInstalledData()});
  std::filesystem::remove(session.work() / "Bin_Temp.Dat");
  session.Start();
  Reach(session, Place::kLoading);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
  const ShownScreen after = session.CaptureWithHistory();
  // The note in light grey, its frame and the box's text in white, the
  // inner frame of the box in magenta, all on black.
  struct Colour {
    int col;
    int row;
    int fg;
  } kColours[] = {{4, 16, 7}, {1, 15, 15}, {17, 5, 15}, {12, 3, 5}, {10, 2, 7}};
  for (const Colour& c : kColours) {
    EXPECT_EQ(after.CellAt(c.col, c.row).fg, c.fg) << c.col << "," << c.row << "\n" << after.Dump();
    EXPECT_EQ(after.CellAt(c.col, c.row).bg, 0) << c.col << "," << c.row;
  }
}

// Closing the terminal window under the program: tmux kills the pane, the
// terminal hangs up, and the program must end rather than wait or spin on a
// terminal that is gone.
TEST(Endings, KilledPaneEndsTheProgram) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  for (const Place place : {Place::kIntroduction, Place::kNumberPrompt}) {
    SCOPED_TRACE(place == Place::kIntroduction ? "at a key wait" : "at a number prompt");
    TmuxSession session({kProgram});
    session.Start();
    Reach(session, place);
    if (HasFatalFailure()) return;
    ASSERT_GT(session.ProgramPid(), 0);
    ASSERT_FALSE(session.ProgramGone());
    session.KillPane();
    EXPECT_TRUE(session.WaitForProgramGone());
  }
}

}  // namespace
}  // namespace barnvent::testing
