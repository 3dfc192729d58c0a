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

constexpr const char* kTryHelp = "Try 'barnvent --help' for more information.\n";

// Started with no terminal at all: standard input /dev/null, the output
// streams pipes, so each stream is seen on its own.
TEST(CommandLine, ArgumentsAndTheMissingTerminalEndWithTheirStatus) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;     // standard output
    bool out_is_prefix;  // whether it only begins with `out`
    std::string err;     // standard error begins with this; a usage error
                         // ends with the usage and kTryHelp
  } const kCases[] = {
      {"help", {"--help"}, 0, "Usage: barnvent [OPTIONS]", true, ""},
      {"short help", {"-h"}, 0, "Usage: barnvent [OPTIONS]", true, ""},
      {"version", {"--version"}, 0, "barnvent " BARNVENT_VERSION "\n", false, ""},
      {"short version", {"-V"}, 0, "barnvent " BARNVENT_VERSION "\n", false, ""},
      {"unknown argument", {"--colour"}, 64, "", false, "barnvent: unknown argument '--colour'\n"},
      {"a word that is no design file",
       {"Fan_VER.Dat"},
       64,
       "",
       false,
       "barnvent: FILE.toml: 'Fan_VER.Dat' is neither a command nor a design file (FILE.toml)\n"},
      {"two design files",
       {"a.toml", "b.toml"},
       64,
       "",
       false,
       "barnvent: unknown argument 'b.toml'\n"},

      {"no terminal", {}, 1, "", false, kNoTerminal},
      {"no terminal after the end of options", {"--"}, 1, "", false, kNoTerminal},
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
    EXPECT_EQ(result.err.substr(0, c.err.size()), c.err);
    if (c.status == 64) {
      EXPECT_NE(result.err.find("\nUsage: barnvent [OPTIONS]"), std::string::npos);
      ASSERT_GE(result.err.size(), std::string(kTryHelp).size());
      EXPECT_EQ(result.err.substr(result.err.size() - std::string(kTryHelp).size()), kTryHelp);
    } else {
      EXPECT_EQ(result.err, c.err);
    }
    // Nothing was read or written in the working folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  }
}

// Standard output on a full disk: the failed write is reported, as the GNU
// tools do, and not passed off as success.
TEST(CommandLine, HelpOnAFullDiskEndsWithAnOutputError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const char* option : {"--help", "--version"}) {
    const ProcessResult result =
        RunProcess({"sh", "-c", "exec \"$0\" \"$1\" > /dev/full", kProgram, option});
    EXPECT_EQ(result.status, 74) << option;
    EXPECT_EQ(result.err, "barnvent: cannot write standard output: No space left on device\n")
        << option;
  }
}

// Started from a terminal in tmux, with one of the two streams redirected,
// with --version, or on a terminal whose type curses does not know: the text is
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
      {"version", "exec \"$0\" --version", kTerm256, 0, "barnvent " BARNVENT_VERSION},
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
