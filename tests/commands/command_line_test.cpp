// The command line as a function: help, version, usage errors, the choice
// between a command and the interactive program, and a standard output that
// cannot be written. A small trial command stands in for the program's own.
#include "commands/command_line.hpp"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "commands/exit_status.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

// `trial [--status N] [--throw] WORD...`: writes its words to out and ends
// with the status asked for.
void AddTrialCommand(CLI::App& app, CommandContext& context) {
  struct Options {
    int status = 0;
    bool fail = false;
    std::vector<std::string> words;
  };
  // The arguments are parsed only after this function has returned, so the variables that the
  // options write into live on the heap, and the callback's copy of the pointer keeps them alive.
  // context is captured by reference and has to outlive the callback.
  auto options = std::make_shared<Options>();
  CLI::App* command =
      AddCommand(app, context, "trial", "a command for the tests", [options, &context] {
        // Thrown before the first word is written, so that the fault case can expect an empty
        // standard output.
        if (options->fail) throw std::logic_error("trial fault");
        for (const std::string& word : options->words) context.out << word << '\n';
        return options->status;
      });
  command->add_option("--status", options->status, "the status to end with");
  command->add_flag("--throw", options->fail, "throw instead");
  // A bare "trial" is therefore a usage error, which the "missing argument" case relies on.
  command->add_option("words", options->words, "words to write")->required();
}

constexpr std::array<CommandAdder, 1> kTrialCommands = {AddTrialCommand};

// Standard output on a full disk, as the C library's buffered stdout fails:
// writes are taken into the buffer and the flush fails with ENOSPC.
class FullBuffer : public std::streambuf {
 protected:
  // The buffer has no put area, so single characters arrive here. not_eof replaces the end-of-file
  // value by another one, so the call reports success whatever c is, and the character is dropped.
  int overflow(int c) override { return traits_type::not_eof(c); }
  // Returning the full size claims that everything was written, so the stream stays good until it
  // is flushed.
  std::streamsize xsputn(const char* /*data*/, std::streamsize size) override { return size; }
  // The -1 makes the flush set badbit on the stream. errno has to be ENOSPC at that moment,
  // because the expected message ends with the text of that error.
  int sync() override {
    errno = ENOSPC;
    return -1;
  }
};

// What one run left behind. No case expects the initial status of -1, so it cannot pass for a
// result.
struct RunResult {
  int status = -1;
  std::string out;
  std::string err;
  int interactive_calls = 0;
  std::string interactive_file;  // empty for none
};

// Each call has a folder, streams and a context of its own, so no case sees what another one
// wrote. With out_override the program writes to that stream instead, and the out of the result
// stays empty.
RunResult RunArgs(const std::vector<std::string>& args, std::ostream* out_override = nullptr) {
  // No file is written into this folder, so the design files that the cases name do not exist in
  // it: the choice of the interactive program is tested on the name alone.
  const testing::TempDir folder;
  PosixFileSystem fs(folder.path());
  std::ostringstream out;
  std::ostringstream err;
  CommandContext context{fs, out_override != nullptr ? *out_override : out, err, {}};
  // argv holds pointers into the strings of args, which must stay unchanged until RunCommandLine
  // returns. The program's name takes the first place, as in main.
  std::vector<const char*> argv = {"barnvent"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  RunResult run;
  run.status = RunCommandLine(
      argv, context,
      [&run](const std::optional<std::filesystem::path>& file) {
        ++run.interactive_calls;
        run.interactive_file = file ? file->string() : "";
        // 42 is not among the statuses that the help test looks for, so a run that ends with it
        // shows that the interactive program's result was passed on unchanged.
        return 42;
      },
      kTrialCommands);
  run.out = out.str();
  run.err = err.str();
  return run;
}

constexpr const char* kTopUsage = "Usage: barnvent [OPTIONS] [FILE.toml] [COMMAND]\n";
constexpr const char* kTryHelp = "Try 'barnvent --help' for more information.\n";

// Standard error is compared whole, so a case with an empty err also shows that nothing was
// reported. Standard output is compared by its beginning, which spares the table the full help
// texts.
TEST(CommandLine, EachFormEndsWithItsStreamsAndStatus) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string out;  // standard output begins with this
    std::string err;  // standard error, whole
    int interactive_calls;
  } const kCases[] = {
      {"help", {"--help"}, 0, kTopUsage, "", 0},
      {"short help", {"-h"}, 0, kTopUsage, "", 0},
      {"version", {"--version"}, 0, "barnvent " BARNVENT_VERSION "\n", "", 0},
      {"short version", {"-V"}, 0, "barnvent " BARNVENT_VERSION "\n", "", 0},
      {"no arguments", {}, 42, "", "", 1},
      {"only the end of options", {"--"}, 42, "", "", 1},
      {"unknown option",
       {"--colour"},
       kExitUsage,
       "",
       std::string("barnvent: unknown argument '--colour'\n") + kTopUsage + kTryHelp,
       0},
      {"unknown word",
       {"Fan_VER.Dat"},
       kExitUsage,
       "",
       std::string("barnvent: FILE.toml: 'Fan_VER.Dat' is neither a command nor a design file "
                   "(FILE.toml)\n") +
           kTopUsage + kTryHelp,
       0},
      {"a command after the end of options",
       {"--", "trial"},
       kExitUsage,
       "",
       std::string("barnvent: FILE.toml: 'trial' is neither a command nor a design file "
                   "(FILE.toml)\n") +
           kTopUsage + kTryHelp,
       0},
      {"a command", {"trial", "one", "two"}, 0, "one\ntwo\n", "", 0},
      {"a command's status", {"trial", "--status", "65", "x"}, 65, "x\n", "", 0},
      {"an option word after the end of options",
       {"trial", "--", "--status"},
       0,
       "--status\n",
       "",
       0},
      {"a command's help",
       {"trial", "--help"},
       0,
       "Usage: barnvent trial [OPTIONS] words...\n",
       "",
       0},
      {"a fault in a command",
       {"trial", "--throw", "x"},
       kExitInternal,
       "",
       "barnvent: internal error: trial fault\n",
       0},
  };
  for (const Case& c : kCases) {
    const RunResult run = RunArgs(c.args);
    EXPECT_EQ(run.status, c.status) << "case " << c.name << "\n" << run.err;
    EXPECT_EQ(run.out.substr(0, c.out.size()), c.out) << "case " << c.name;
    // An empty beginning matches any output, so a case that expects none needs this check of its
    // own.
    if (c.out.empty()) {
      EXPECT_EQ(run.out, "") << "case " << c.name;
    }
    EXPECT_EQ(run.err, c.err) << "case " << c.name;
    EXPECT_EQ(run.interactive_calls, c.interactive_calls) << "case " << c.name;
    // Holds for the two cases that do start the interactive program as well: neither "no
    // arguments" nor a lone "--" hands it a file.
    EXPECT_EQ(run.interactive_file, "") << "case " << c.name;
  }
}

// A design file named on the command line goes to the interactive program,
// also one named like a command after "--".
TEST(CommandLine, DesignFileOpensTheInteractiveProgram) {
  // The ending .toml counts in capitals too. "--barn.toml" needs the "--" before it, or it would
  // be read as an option.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* file;
  } const kCases[] = {
      {"a design file", {"barn.toml"}, "barn.toml"},
      {"in capitals, in a folder", {"designs/BARN.TOML"}, "designs/BARN.TOML"},
      {"after the end of options", {"--", "trial.toml"}, "trial.toml"},
      {"named like an option", {"--", "--barn.toml"}, "--barn.toml"},
  };
  for (const Case& c : kCases) {
    const RunResult run = RunArgs(c.args);
    EXPECT_EQ(run.status, 42) << "case " << c.name << "\n" << run.err;
    EXPECT_EQ(run.interactive_calls, 1) << "case " << c.name;
    EXPECT_EQ(run.interactive_file, c.file) << "case " << c.name;
  }
  // One design file is the limit: a second one is a usage error, and the interactive program is
  // not started with the first.
  const RunResult two = RunArgs({"a.toml", "b.toml"});
  EXPECT_EQ(two.status, kExitUsage);
  EXPECT_EQ(two.interactive_calls, 0);
}

// A command's usage errors name the command, so that its own help is found.
TEST(CommandLine, UsageErrorOfACommandShowsItsUsage) {
  // An empty first_line means that the wording of the message is left open; its prefix, its line
  // count and the usage after it are still checked.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string first_line;
  } const kCases[] = {
      {"missing argument", {"trial"}, "barnvent: words is required\n"},
      {"bad number", {"trial", "--status", "many", "x"}, ""},
      {"unknown option", {"trial", "--loud", "x"}, "barnvent: unknown argument '--loud'\n"},
  };
  for (const Case& c : kCases) {
    const RunResult run = RunArgs(c.args);
    EXPECT_EQ(run.status, kExitUsage) << "case " << c.name;
    EXPECT_EQ(run.out, "") << "case " << c.name;
    const std::string tail =
        "Usage: barnvent trial [OPTIONS] words...\n"
        "Try 'barnvent trial --help' for more information.\n";
    // Guards the subtraction below: with a shorter text the unsigned difference would wrap round
    // and substr would throw instead of reporting a failed check.
    ASSERT_GE(run.err.size(), tail.size()) << "case " << c.name;
    EXPECT_EQ(run.err.substr(run.err.size() - tail.size()), tail) << "case " << c.name;
    EXPECT_EQ(run.err.substr(0, 10), "barnvent: ") << "case " << c.name;
    // Three line ends: the message, the usage and the hint at --help. A message that ran over two
    // lines would fail here.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 3) << "case " << c.name;
    if (!c.first_line.empty()) {
      EXPECT_EQ(run.err.substr(0, c.first_line.size()), c.first_line) << "case " << c.name;
    }
  }
}

TEST(CommandLine, HelpListsTheCommandsAndEveryExitStatus) {
  const RunResult run = RunArgs({"--help"});
  ASSERT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("\nCommands:\n  trial "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  -h,--help "), std::string::npos);
  EXPECT_NE(run.out.find("  -V,--version "), std::string::npos);
  // The commands' statuses and the interactive program's own, each at the
  // start of its line.
  for (const char* status :
       {"0", "64", "65", "66", "70", "73", "74", "255", "128+n", "2", "106", "1"}) {
    // The line break, the two spaces and the space after the number tie the match to a whole
    // entry; a bare search for "1" would also be satisfied by "106", and one for "0" by "70".
    EXPECT_NE(run.out.find(std::string("\n  ") + status + " "), std::string::npos)
        << "status " << status;
  }
}

// A failed flush turns a status of 0 into 74 but does not hide an earlier failure: the command
// that ended with 66 keeps it, and the write error is still reported.
TEST(CommandLine, OutputThatCannotBeWrittenEndsWithStatus74) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
  } const kCases[] = {
      {"help", {"--help"}, kExitOutputError},
      {"version", {"--version"}, kExitOutputError},
      {"a command", {"trial", "x"}, kExitOutputError},
      // A command that failed keeps its own status.
      {"a failed command", {"trial", "--status", "66", "x"}, 66},
  };
  for (const Case& c : kCases) {
    // Buffer and stream are made anew for each case, since the badbit of one failed flush would
    // otherwise stay set for the next run.
    FullBuffer full;
    std::ostream out(&full);
    const RunResult run = RunArgs(c.args, &out);
    EXPECT_EQ(run.status, c.status) << "case " << c.name;
    EXPECT_EQ(run.err, "barnvent: cannot write standard output: No space left on device\n")
        << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
