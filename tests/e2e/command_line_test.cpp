// The command line and the start-up checks of the real program: --help and
// --version, wrong arguments, and a standard input or output that is not a
// terminal. None of these may touch the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/tmux_process.hpp"
#include "support/tmux_session.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";
constexpr const char* kNoTerminal = "barnvent: needs an interactive terminal of at least 80x25\n";

// Started with no terminal at all: standard input /dev/null, the output
// streams pipes, so each stream is seen on its own.
TEST(CommandLine, ArgumentsAndTheMissingTerminalEndWithTheirStatus) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;     // standard output
    bool out_is_prefix;  // whether it only begins with `out`
    std::string err;     // standard error, the usage after it where it is owed
  } const kCases[] = {
      {"help", {"--help"}, 0, "Usage: barnvent [--help | --version]\n", true, ""},
      {"version", {"--version"}, 0, "barnvent " BARNVENT_VERSION "\n", false, ""},
      {"unknown argument", {"--colour"}, 2, "", false, "barnvent: unknown argument '--colour'\n"},
      {"an argument", {"Fan_VER.Dat"}, 2, "", false, "barnvent: unknown argument 'Fan_VER.Dat'\n"},
      {"two arguments", {"--help", "--version"}, 2, "", false, "barnvent: too many arguments\n"},
      {"no terminal", {}, 1, "", false, kNoTerminal},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("case ") + c.name);
    std::vector<std::string> argv = {kProgram};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const TempDir folder;
    ProcessOptions options;
    options.directory = folder.path().string();
    const ProcessResult result = RunProcess(argv, options);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(c.out_is_prefix ? result.out.substr(0, c.out.size()) : result.out, c.out);
    const std::string usage = c.status == 2 ? "Usage: barnvent [--help | --version]\n" : "";
    EXPECT_EQ(result.err, c.err + usage);
    // Nothing was read or written in the working folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

// Started from a terminal in tmux, with one of the two streams redirected,
// with --help, or on a terminal whose type curses does not know: the text is
// written and the terminal is left alone, not even put on the alternate
// screen and back.
TEST(CommandLine, NoTerminalModeIsEnteredWhenTheProgramDoesNotRun) {
  if (!TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  struct Case {
    const char* name;
    const char* shell;  // run by sh -c with the program as $0
    const char* term;
    int status;
    const char* shown;  // the first row of the screen begins with this
  } const kCases[] = {
      {"input not a terminal", "exec \"$0\" < /dev/null", kTerm256, 1, kNoTerminal},
      {"output not a terminal", "exec \"$0\" > out.txt", kTerm256, 1, kNoTerminal},
      {"help", "exec \"$0\" --help", kTerm256, 0, "Usage: barnvent"},
      {"unknown terminal type", "exec \"$0\"", "no-such-terminal", 1, "barnvent: "},
  };
  for (const Case& c : kCases) {
    SessionOptions options;
    options.command = {"sh", "-c", c.shell, kProgram};
    options.term = c.term;
    TmuxSession session(options);
    session.Start();
    ASSERT_TRUE(session.WaitForExit()) << "case " << c.name << "\n" << session.Capture().Dump();
    EXPECT_EQ(session.ExitStatus(), c.status) << "case " << c.name;
    const std::string first_row = session.Capture().RowText(1);
    const std::string shown = std::string(c.shown).substr(0, std::string(c.shown).find('\n'));
    EXPECT_EQ(first_row.substr(0, shown.size()), shown) << "case " << c.name;
    ASSERT_TRUE(session.FinishOutput()) << "case " << c.name;
    EXPECT_EQ(session.Output().find('\x1b'), std::string::npos)
        << "case " << c.name << ": a control sequence was sent";
    EXPECT_EQ(session.SttyAfter(), session.SttyBefore()) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent::testing
