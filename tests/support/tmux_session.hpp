// The end-to-end harness: one program run inside a private tmux server, in a
// pane of exactly 80x25, in a fresh working folder. The test types keys as a
// user would, reads the screen back with its colours, counts the bells and
// bytes the program sent, and reads the exit status.
//
// Every session has its own server, on a socket in its own temporary folder,
// started with no configuration file, so sessions run side by side and never
// meet a user's tmux. The pane runs a small sh script: it waits until
// Start(), records `stty -a`, runs the program, records `stty -a` again and
// the program's exit status, writes an end mark and ends. Everything the pane
// shows is piped to a file from before the program starts. Waits are on
// conditions with a deadline, never fixed.
//
//   TmuxSession session({BARNVENT_BINARY_DIR "/barnvent"});
//   session.Start();
//   ASSERT_TRUE(session.WaitForText("WELCOME"));
//   session.Press("C-c");
//   ASSERT_TRUE(session.WaitForExit());
//   EXPECT_EQ(session.ExitStatus(), 255);
#ifndef BARNVENT_TESTS_SUPPORT_TMUX_SESSION_HPP_
#define BARNVENT_TESTS_SUPPORT_TMUX_SESSION_HPP_

#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temp_dir.hpp"
#include "support/tmux_screen.hpp"

namespace barnvent::testing {

// The terminal types the tests run under. tmux emulates screen: its
// descriptions match the keys tmux sends, and both ship with every Debian
// (ncurses-base).
inline constexpr const char* kTerm256 = "screen-256color";
inline constexpr const char* kTerm8 = "screen";

struct SessionOptions {
  std::vector<std::string> command;  // the program and its arguments
  std::string term = kTerm256;       // TERM inside the pane
  std::string locale = "C.UTF-8";    // LC_ALL inside the pane
  int width = 80;
  int height = 25;
  bool copy_data_files = true;  // the shipped data files into the working folder
  // More variables for the program, "NAME=value" each.
  std::vector<std::string> environment = {};
  // Instead of running the program, the pane runs an interactive shell with
  // job control (prompt "$ "); the test types ProgramCommandLine() into it.
  bool interactive_shell = false;
};

class TmuxSession {
 public:
  using Clock = std::chrono::steady_clock;
  // Long enough for a loaded machine; a test that passes waits far less.
  static constexpr std::chrono::milliseconds kDeadline{10000};

  // Whether tmux can be run; tests skip without it.
  static bool Available();

  // Starts the server and the pane; the program waits for Start(). The
  // working folder holds copies of the shipped data files that exist.
  explicit TmuxSession(SessionOptions options);
  TmuxSession(std::vector<std::string> command)  // NOLINT: a command is the common case
      : TmuxSession(SessionOptions{std::move(command)}) {}
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // The program's working folder; files written before Start() are there
  // when it begins.
  const TempDir& work() const { return work_; }

  // Opens the output pipe, then lets the program run.
  void Start();

  // Keys: Type sends the text literally, Press one tmux key name (Enter,
  // BSpace, Escape, C-c, F1, DC, Home, Up, ...), SendBytes the bytes as they
  // are (escape sequences included), Paste the bytes in one piece through a
  // tmux buffer, as a terminal sends a paste.
  void Type(std::string_view text);
  void Press(std::string_view key);
  void SendBytes(std::string_view bytes);
  void Paste(std::string_view bytes);

  // The command line that runs the program as the pane would (its process
  // id recorded), for typing into an interactive shell.
  const std::string& ProgramCommandLine() const { return program_line_; }
  // A file of the session's control folder, quoted for sh.
  std::string ControlFile(const std::string& name) const { return Quoted(name); }

  // The pane as it is now.
  ShownScreen Capture() const;
  // The lines scrolled off the top of the pane, then the pane, as one tall
  // screen; the cursor counts from the first line of the history.
  ShownScreen CaptureWithHistory() const;

  // Waits until `condition` holds for the screen; false at the deadline.
  bool WaitUntil(const std::function<bool(const ShownScreen&)>& condition,
                 std::chrono::milliseconds deadline = kDeadline);
  bool WaitForText(std::string_view text, std::chrono::milliseconds deadline = kDeadline);
  bool WaitForCursor(int col, int row, std::chrono::milliseconds deadline = kDeadline);
  // Waits until the program has taken the terminal (alternate screen on and
  // something drawn), which it does only once its input is set up.
  bool WaitForProgram(std::chrono::milliseconds deadline = kDeadline);
  // Waits until the program has read every key sent so far: none is left
  // waiting in the terminal's input queue.
  bool WaitForKeysTaken(std::chrono::milliseconds deadline = kDeadline);
  // Waits until the pane's script has ended and its last output is shown.
  bool WaitForExit(std::chrono::milliseconds deadline = kDeadline);

  // Whether the pane's script has ended, its status recorded and all its
  // output shown.
  bool Exited() const;
  bool AlternateScreen() const;
  // The program's exit status (128 + signal when a signal ended it); -1
  // before Exited().
  int ExitStatus() const;

  // What the program has sent to the terminal so far.
  std::string Output() const;
  // The bells in `bytes` (BEL characters that do not end an escape string).
  static int CountBells(std::string_view bytes);
  // Waits until all output of the run is in the file: afterwards Output()
  // is complete, up to the end mark, which it does not include.
  // REQUIRES: Exited().
  bool FinishOutput(std::chrono::milliseconds deadline = kDeadline);

  // Resizes the pane's window.
  void Resize(int width, int height);

  // The program's process id, or -1 before it has started.
  int ProgramPid() const;
  // Sends `signal` to the program (not to the pane's script).
  bool Signal(int signal);
  // Kills the pane as closing a terminal window would: the terminal hangs
  // up under the program. ExitStatus() is then unknown.
  void KillPane();
  // Whether the program has ended (a zombie counts as ended).
  bool ProgramGone() const;
  bool WaitForProgramGone(std::chrono::milliseconds deadline = kDeadline);

  // `stty -a` of the pane before and after the program.
  std::string SttyBefore() const;
  std::string SttyAfter() const;

  // A tmux format evaluated for the pane (display-message -p).
  std::string Format(const std::string& format) const;

 private:
  std::string Tmux(std::vector<std::string> args) const;
  // The path of a file in the control folder, quoted for sh.
  std::string Quoted(const std::string& control_file) const;

  SessionOptions options_;
  TempDir control_;  // socket, piped output, process id, stty and status records
  TempDir work_;
  std::string socket_;
  std::string program_line_;
  mutable int pid_ = -1;
};

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_TMUX_SESSION_HPP_
