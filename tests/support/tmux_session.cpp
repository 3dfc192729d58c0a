#include "support/tmux_session.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/tmux_process.hpp"

namespace barnvent::testing {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTarget = "e2e";
constexpr std::chrono::milliseconds kPollInterval{20};
const char* const kDataFiles[] = {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"};

// Written by the pane's script once the program has ended and its terminal
// state is recorded: a window title tmux takes and does not show. All the
// program's output comes before it in the piped file.
constexpr std::string_view kEndMark = "\x1b]2;barnvent-e2e-end\x1b\\";

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// Polls `done` until it holds or the deadline passes.
bool PollUntil(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
  const auto end = TmuxSession::Clock::now() + deadline;
  for (;;) {
    if (done()) return true;
    if (TmuxSession::Clock::now() >= end) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

}  // namespace

bool TmuxSession::Available() { return ProgramInPath("tmux"); }

TmuxSession::TmuxSession(SessionOptions options)
    : options_(std::move(options)), socket_((control_ / "tmux.sock").string()) {
  if (options_.copy_data_files) {
    for (const char* name : kDataFiles) {
      const fs::path shipped = fs::path(BARNVENT_SOURCE_DIR) / "data" / name;
      std::error_code ignored;
      if (fs::exists(shipped)) fs::copy_file(shipped, work_ / name, ignored);
    }
  }

  // The program runs in a child sh that records its process id and then
  // becomes it, so that signals reach the program itself.
  std::string program = "sh -c 'echo $$ > \"$0\"; exec \"$@\"' " + Quoted("pid") +
                        " env LC_ALL=" + ShellQuote(options_.locale) +
                        " TERM=" + ShellQuote(options_.term);
  for (const std::string& variable : options_.environment) program += " " + ShellQuote(variable);
  for (const std::string& arg : options_.command) program += " " + ShellQuote(arg);
  program_line_ = program;
  const std::vector<std::string> steps =
      options_.interactive_shell
          ? std::vector<std::string>{"tmux -S " + ShellQuote(socket_) + " wait-for go",
                                     "exec env PS1='$ ' bash --norc --noprofile -i"}
          : std::vector<std::string>{
                "tmux -S " + ShellQuote(socket_) + " wait-for go",
                "stty -a > " + Quoted("stty.before"),
                program,
                "status=$?",
                "stty -a > " + Quoted("stty.after"),
                "echo $status > " + Quoted("status"),
                "printf " + ShellQuote(std::string(kEndMark)),
                "exit $status",
            };
  std::string script;
  for (const std::string& step : steps) script += (script.empty() ? "" : "; ") + step;

  // The options come before the pane exists, so they hold from its start;
  // the program itself waits for Start(). The pane's own TERM is always one
  // tmux knows: the tmux client in the script that waits for Start() gives
  // up at once on an unknown one. Only the program gets options_.term. The empty
  // remain-on-exit-format keeps tmux's "Pane is dead" line off the last row; without a status line
  // the pane has the whole window.
  const std::vector<std::vector<std::string>> commands = {
      {"set-option", "-g", "default-shell", "/bin/sh"},
      {"set-option", "-g", "default-terminal", kTerm256},
      {"set-option", "-g", "remain-on-exit", "on"},
      {"set-option", "-g", "remain-on-exit-format", ""},
      {"set-option", "-g", "status", "off"},
      {"new-session", "-d", "-x", std::to_string(options_.width), "-y",
       std::to_string(options_.height), "-s", kTarget, "-c", work_.path().string(), script},
  };
  std::vector<std::string> args;
  for (const auto& command : commands) {
    if (!args.empty()) args.emplace_back(";");
    args.insert(args.end(), command.begin(), command.end());
  }
  Tmux(args);
}

std::string TmuxSession::Quoted(const std::string& control_file) const {
  return ShellQuote((control_ / control_file).string());
}

TmuxSession::~TmuxSession() { Tmux({"kill-server"}); }

std::string TmuxSession::Tmux(std::vector<std::string> args) const {
  std::vector<std::string> argv = {"tmux", "-S", socket_, "-f", "/dev/null"};
  argv.insert(argv.end(), args.begin(), args.end());
  ProcessOptions process;
  // tmux needs a UTF-8 locale of its own to pass the drawing characters
  // through, must not join a server the tests themselves run in, and gets a
  // terminal type it knows whatever the test's environment (or the pane's
  // TERM) says. The server
  // passes its environment on to the pane, so what would make curses ignore
  // the pane's own size or terminal description goes too.
  process.environment = {{"LC_ALL", "C.UTF-8"}, {"TERM", kTerm256},    {"TMUX", ""},
                         {"TMUX_PANE", ""},     {"LINES", ""},         {"COLUMNS", ""},
                         {"TERMINFO", ""},      {"TERMINFO_DIRS", ""}, {"TERMCAP", ""}};
  return RunProcess(argv, process).out;
}

void TmuxSession::Start() {
  const std::string out = (control_ / "output.bin").string();
  Tmux({"pipe-pane", "-O", "-t", kTarget, "exec cat > " + ShellQuote(out)});
  Tmux({"wait-for", "-S", "go"});
}

void TmuxSession::Type(std::string_view text) {
  Tmux({"send-keys", "-t", kTarget, "-l", "--", std::string(text)});
}

void TmuxSession::Press(std::string_view key) {
  Tmux({"send-keys", "-t", kTarget, std::string(key)});
}

void TmuxSession::SendBytes(std::string_view bytes) {
  std::vector<std::string> args = {"send-keys", "-t", kTarget, "-H"};
  for (const char c : bytes) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(c));
    args.emplace_back(hex);
  }
  Tmux(args);
}

void TmuxSession::Paste(std::string_view bytes) {
  const fs::path file = control_ / "paste.bin";
  {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  Tmux({"load-buffer", "-b", "paste", file.string(), ";", "paste-buffer", "-d", "-r", "-b", "paste",
        "-t", kTarget});
}

ShownScreen TmuxSession::Capture() const {
  // One tmux command list, so the cursor and the cells are of one moment.
  const std::string out = Tmux({"display-message", "-p", "-t", kTarget,
                                "#{cursor_x} #{cursor_y} #{pane_width} #{pane_height}", ";",
                                "capture-pane", "-p", "-e", "-N", "-t", kTarget});
  const std::size_t line_end = out.find('\n');
  if (line_end == std::string::npos) return ShownScreen("", 1, 1, 0, 0);
  std::istringstream header(out.substr(0, line_end));
  int cursor_x = 0;
  int cursor_y = 0;
  int width = 0;
  int height = 0;
  header >> cursor_x >> cursor_y >> width >> height;
  if (width <= 0 || height <= 0) return ShownScreen("", 1, 1, 0, 0);
  return ShownScreen(std::string_view(out).substr(line_end + 1), width, height, cursor_x, cursor_y);
}

ShownScreen TmuxSession::CaptureWithHistory() const {
  const std::string out =
      Tmux({"display-message", "-p", "-t", kTarget,
            "#{cursor_x} #{cursor_y} #{pane_width} #{pane_height} #{history_size}", ";",
            "capture-pane", "-p", "-e", "-N", "-S", "-", "-t", kTarget});
  const std::size_t line_end = out.find('\n');
  if (line_end == std::string::npos) return ShownScreen("", 1, 1, 0, 0);
  std::istringstream header(out.substr(0, line_end));
  int cursor_x = 0;
  int cursor_y = 0;
  int width = 0;
  int height = 0;
  int history = 0;
  header >> cursor_x >> cursor_y >> width >> height >> history;
  if (width <= 0 || height <= 0) return ShownScreen("", 1, 1, 0, 0);
  return ShownScreen(std::string_view(out).substr(line_end + 1), width, height + history, cursor_x,
                     cursor_y + history);
}

bool TmuxSession::WaitUntil(const std::function<bool(const ShownScreen&)>& condition,
                            std::chrono::milliseconds deadline) {
  return PollUntil([&] { return condition(Capture()); }, deadline);
}

bool TmuxSession::WaitForText(std::string_view text, std::chrono::milliseconds deadline) {
  return WaitUntil([text](const ShownScreen& s) { return s.Contains(text); }, deadline);
}

bool TmuxSession::WaitForCursor(int col, int row, std::chrono::milliseconds deadline) {
  return WaitUntil(
      [col, row](const ShownScreen& s) { return s.CursorColumn() == col && s.CursorRow() == row; },
      deadline);
}

bool TmuxSession::WaitForProgram(std::chrono::milliseconds deadline) {
  return WaitUntil([this](const ShownScreen& s) { return !s.Blank() && AlternateScreen(); },
                   deadline);
}

bool TmuxSession::WaitForKeysTaken(std::chrono::milliseconds deadline) {
  const std::string tty = Format("#{pane_tty}");
  if (tty.empty()) return false;
  // Opened without becoming anyone's controlling terminal, only to ask how
  // many bytes wait to be read.
  const int fd = open(tty.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const bool taken = PollUntil(
      [fd] {
        int waiting = 0;
        return ioctl(fd, FIONREAD, &waiting) == 0 && waiting == 0;
      },
      deadline);
  close(fd);
  return taken;
}

bool TmuxSession::WaitForExit(std::chrono::milliseconds deadline) {
  return PollUntil([this] { return Exited(); }, deadline);
}

bool TmuxSession::Exited() const {
  // The pane is dead once tmux has read the end of its terminal, so all the
  // program wrote is on the screen. The status comes from the script's own
  // file: tmux now and then misses the end of the pane's process under load
  // and never reports #{pane_dead_status}.
  return Format("#{pane_dead}") == "1" && fs::exists(control_ / "status");
}

bool TmuxSession::AlternateScreen() const { return Format("#{alternate_on}") == "1"; }

int TmuxSession::ExitStatus() const {
  if (!Exited()) return -1;
  std::istringstream text(ReadFile(control_ / "status"));
  int status = -1;
  text >> status;
  return status;
}

std::string TmuxSession::Output() const {
  std::string bytes = ReadFile(control_ / "output.bin");
  const std::size_t mark = bytes.find(kEndMark);
  if (mark != std::string::npos) bytes.resize(mark);
  return bytes;
}

int TmuxSession::CountBells(std::string_view bytes) {
  // A BEL also ends an operating-system command (ESC ] ... BEL), such as a
  // window title; that one is no bell.
  int bells = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (in_string) {
      if (c == '\a' || (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '\\')) {
        in_string = false;
      }
      continue;
    }
    if (c == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == ']') {
      in_string = true;
      ++i;
    } else if (c == '\a') {
      ++bells;
    }
  }
  return bells;
}

bool TmuxSession::FinishOutput(std::chrono::milliseconds deadline) {
  return PollUntil(
      [this] { return ReadFile(control_ / "output.bin").find(kEndMark) != std::string::npos; },
      deadline);
}

void TmuxSession::Resize(int width, int height) {
  Tmux({"resize-window", "-t", kTarget, "-x", std::to_string(width), "-y", std::to_string(height)});
}

int TmuxSession::ProgramPid() const {
  if (pid_ <= 0) {
    std::istringstream text(ReadFile(control_ / "pid"));
    int pid = -1;
    if (text >> pid) pid_ = pid;
  }
  return pid_;
}

bool TmuxSession::Signal(int signal) {
  const int pid = ProgramPid();
  return pid > 0 && kill(pid, signal) == 0;
}

void TmuxSession::KillPane() {
  // The process id must be known before the pane goes.
  ProgramPid();
  Tmux({"kill-pane", "-t", kTarget});
}

bool TmuxSession::ProgramGone() const {
  const int pid = ProgramPid();
  if (pid <= 0) return false;
  // The third field of /proc/PID/stat is the state; Z is a process that has
  // ended but not been collected yet (an orphan waits for init).
  const std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  if (stat.empty()) return true;
  const std::size_t name_end = stat.rfind(')');
  return name_end != std::string::npos && name_end + 2 < stat.size() && stat[name_end + 2] == 'Z';
}

bool TmuxSession::WaitForProgramGone(std::chrono::milliseconds deadline) {
  return PollUntil([this] { return ProgramGone(); }, deadline);
}

std::string TmuxSession::SttyBefore() const { return ReadFile(control_ / "stty.before"); }
std::string TmuxSession::SttyAfter() const { return ReadFile(control_ / "stty.after"); }

std::string TmuxSession::Format(const std::string& format) const {
  return Trimmed(Tmux({"display-message", "-p", "-t", kTarget, format}));
}

}  // namespace barnvent::testing
