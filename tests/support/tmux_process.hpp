// Running a program to its end with its output captured: the tmux commands
// of the end-to-end harness, and programs started without a terminal.
#ifndef BARNVENT_TESTS_SUPPORT_TMUX_PROCESS_HPP_
#define BARNVENT_TESTS_SUPPORT_TMUX_PROCESS_HPP_

#include <map>
#include <string>
#include <vector>

namespace barnvent::testing {

struct ProcessResult {
  int status = -1;  // the exit status, or 128 + signal; -1 when it could not start
  std::string out;  // standard output
  std::string err;  // standard error
};

struct ProcessOptions {
  // Standard input comes from this file (by default /dev/null).
  std::string stdin_path = "/dev/null";
  // Variables set (or, with an empty value, removed) over the test's own
  // environment.
  std::map<std::string, std::string> environment;
  // The working folder; empty for the test's own.
  std::string directory;
};

// Runs argv[0] (looked up in PATH) with the arguments, waits for its end.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Whether `program` is found in PATH.
bool ProgramInPath(const std::string& program);

// `text` quoted for sh: inside single quotes, each ' written as '\''.
std::string ShellQuote(const std::string& text);

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_TMUX_PROCESS_HPP_
