// Every way a run of the real program ends, in tmux: the exit status, what
// stays on the user's screen, and a terminal given back exactly as it was
// (`stty -a` in the pane before and after, the main screen back).
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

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
  kKeys,    // the keys of a normal end: quit at the change menu
  kCtrlC,   // the interrupt key
  kSignal,  // a signal sent to the program
  kNone,    // nothing: the run ends by itself
};

struct Case {
  const char* name;
  Place place;
  Ending ending;
  int signal;
  int status;
  const char* shown;  // a line the restored screen shows, or nullptr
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

TEST(Endings, EveryEndingGivesTheTerminalBackAsItWas) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const Case kCases[] = {
      // Nothing was changed, so quitting asks no save question.
      {"normal quit", Place::kChangeMenu, Ending::kKeys, 0, 0, nullptr},
      // A copy of the program without installed defaults, so that the missing
      // file is found nowhere.
      {"runtime error", Place::kLoading, Ending::kNone, 0, 2, "Runtime error 002 at Bin_Temp.Dat"},
      {"Ctrl+C at a key wait", Place::kIntroduction, Ending::kCtrlC, 0, 255, "^C"},
      {"Ctrl+C at a number prompt", Place::kNumberPrompt, Ending::kCtrlC, 0, 255, "^C"},
      {"SIGINT from outside", Place::kNumberPrompt, Ending::kSignal, SIGINT, 255, "^C"},
      {"SIGTERM", Place::kNumberPrompt, Ending::kSignal, SIGTERM, 128 + SIGTERM, nullptr},
      {"SIGHUP", Place::kChangeMenu, Ending::kSignal, SIGHUP, 128 + SIGHUP, nullptr},
      {"SIGQUIT", Place::kIntroduction, Ending::kSignal, SIGQUIT, 128 + SIGQUIT, nullptr},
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
      case Ending::kNone:
        break;
    }
    ASSERT_TRUE(session.WaitForExit()) << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), c.status);

    EXPECT_FALSE(session.AlternateScreen());
    ASSERT_FALSE(session.SttyBefore().empty());
    EXPECT_EQ(session.SttyAfter(), session.SttyBefore());
    // The shell's screen is back, with only what was written after the
    // terminal was restored.
    const ShownScreen after = session.Capture();
    for (const char* text :
         {kIntroductionTexts[0], kIntroductionTexts[1], kElevationPrompt, kChangeMenuQuestion}) {
      EXPECT_FALSE(after.Contains(text)) << after.Dump();
    }
    if (c.shown != nullptr) {
      // The line may wrap onto a second row; nothing follows it.
      const std::string line = after.RowText(1) + after.RowText(2);
      EXPECT_EQ(line.substr(0, std::string(c.shown).size()), c.shown) << after.Dump();
      const std::size_t rows = line.find_last_not_of(' ') < 80 ? 1 : 2;
      EXPECT_EQ(after.RowText(static_cast<int>(rows) + 1), std::string(80, ' ')) << after.Dump();
    } else {
      EXPECT_TRUE(after.Blank()) << after.Dump();
    }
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
