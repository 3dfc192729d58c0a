// The performance table of `make bench`.
//
// A canonical session (the first pass, its results, 20 change passes through
// the four groups in turn, quit) is typed into the program through a
// pseudo-terminal of 80x25, one key at a time, each key sent only once the
// program waits for the next: it has read every key sent, it blocks in its key
// wait (read from /proc/<pid>/syscall), and no output is left to read. For the
// program and for the same program with a naive renderer the table gives:
//   - the bytes written to the terminal over the session, against a lower
//     bound: the UTF-8 bytes of the cells that look different between
//     consecutive key waits (from the screen model of the same session run in
//     this process), and their ratio;
//   - the program's CPU time for the session (user and system);
//   - per key, the time from sending the key to the last output byte before
//     the next wait, median and 99th percentile;
//   - the time from starting the program to the last byte of its first screen;
//   - the peak resident memory.
// A row gives the time and CPU time of a paste of 100,000 characters at the
// first number prompt (the same session with the paste before its first
// entry), from the paste's first byte to the next key wait.
// A last row is the CalculateSeason micro-benchmark, run by calc_bench.
//
// Usage: session_bench BARNVENT NAIVE_BARNVENT CALC_BENCH DATA_FOLDER
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "console/keyboard.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "flow/main_sequence.hpp"
#include "screens/ui.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using barnvent::Cell;
using barnvent::Key;
using barnvent::Screen;

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "session_bench: %s\n", what.c_str());
  std::exit(1);
}

// The canonical session, one key per character ('\r' is Enter).
std::string CanonicalSession() {
  std::string keys;
  const auto line = [&keys](const std::string& text) { keys += text + "\r"; };
  const auto building = [&] {
    for (const char* v : {"250", "1200", "35", "0.08", "1500", "-20", "0.5"}) line(v);
    keys += "nn";
  };
  const auto stages = [&] {
    keys += "g";
    for (const char* v : {"a", "2", "n", "b", "2", "n", "c", "1", "n", "n", "n", "n"}) line(v);
  };
  keys += "123";  // the introduction
  building();
  keys += "n";  // no change to the fan data
  stages();
  line("12");
  line("18");
  keys += "n";
  keys += "ay";  // Tucson
  for (int pass = 0; pass < 20; ++pass) {
    switch (pass % 4) {
      case 0:
        keys += "cb";
        building();
        break;
      case 1:
        keys += "cw";
        keys += pass % 8 == 1 ? "by" : "ay";
        break;
      case 2:
        keys += "cf";
        stages();
        line("12");
        line("18");
        keys += "n";
        break;
      default:
        keys += "cs";
        line("11");
        line("17");
        keys += "n";
        break;
    }
  }
  keys += "q";
  return keys;
}

// Whether two cells look the same on a terminal: the same character on the
// same background, in the same colour unless it is a blank.
bool LookAlike(const Cell& a, const Cell& b) {
  return a.ch == b.ch && a.bg == b.bg && (a.ch == U' ' || a.fg == b.fg);
}

// The session in this process: the screen model at every key wait, compared
// with the one before (the first with a blank screen).
class ChangeCounter : public barnvent::Terminal {
 public:
  explicit ChangeCounter(const std::string& keys) : keys_(keys.begin(), keys.end()) {}

  void Present(const Screen& screen) override {
    for (int row = 1; row <= Screen::kHeight; ++row) {
      for (int col = 1; col <= Screen::kWidth; ++col) {
        const Cell& now = screen.CellAt(col, row);
        if (!LookAlike(now, last_.CellAt(col, row))) {
          changed_bytes_ += barnvent::EncodeUtf8(now.ch).size();
        }
      }
    }
    last_ = screen;
    ++waits_;
  }
  void Bell() override {}
  Key ReadKey() override {
    if (keys_.empty()) Fail("the session wants more keys than it has");
    const char ch = keys_.front();
    keys_.pop_front();
    return Key{static_cast<unsigned char>(ch), 0};
  }

  std::size_t changed_bytes() const { return changed_bytes_; }
  int waits() const { return waits_; }
  std::size_t keys_left() const { return keys_.size(); }

 private:
  std::deque<char> keys_;
  Screen last_;
  std::size_t changed_bytes_ = 0;
  int waits_ = 0;
};

// A fresh folder holding the shipped data files.
fs::path DataCopy(const fs::path& data, const std::string& name) {
  const fs::path folder = fs::temp_directory_path() / ("barnvent-bench-" + name);
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const char* file : {"Fan_VER.Dat", "Bin_Temp.Dat", "OthrTemp.Dat"}) {
    fs::copy_file(data / file, folder / file);
  }
  return folder;
}

std::size_t ChangedCellBound(const std::string& keys, const fs::path& data, int& waits) {
  const fs::path folder = DataCopy(data, "model");
  std::size_t changed = 0;
  {
    barnvent::PosixFileSystem data_folder(folder);
    ChangeCounter counter(keys);
    barnvent::Console console(counter);
    barnvent::Keyboard keyboard(console);
    barnvent::DesignData design;
    barnvent::ConsoleShared shared;
    barnvent::Ui ui{design, console, shared, keyboard, data_folder};
    barnvent::RunBarnvent(ui);
    console.Flush();  // the last screen, shown as the program ends
    if (counter.keys_left() != 0) Fail("the session ended before its last key");
    waits = counter.waits();
    changed = counter.changed_bytes();
  }
  fs::remove_all(folder);
  return changed;
}

struct RunFigures {
  std::size_t bytes = 0;
  double cpu_ms = 0;
  std::vector<double> key_ms;
  double first_screen_ms = 0;
  long peak_rss_kb = 0;
};

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Whether the process blocks in a wait for terminal input: poll, ppoll,
// select or pselect6 (which curses uses), or a read of descriptor 0.
bool WaitsForInput(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string number;
  std::string first;
  in >> number >> first;
  if (number.empty() || number == "running") return false;
  const long call = std::strtol(number.c_str(), nullptr, 10);
  if (call == 7 || call == 23 || call == 270 || call == 271) return true;
  return call == 0 && first == "0x0";
}

// The bytes the process has read so far, from files and the terminal alike.
long long CharactersRead(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/io");
  std::string field;
  long long value = -1;
  while (in >> field >> value) {
    if (field == "rchar:") return value;
  }
  return -1;
}

class PtyRun {
 public:
  PtyRun(const std::string& program, const fs::path& folder) {
    winsize size{};
    size.ws_row = Screen::kHeight;
    size.ws_col = Screen::kWidth;
    if (openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) Fail("openpty failed");
    start_ = Clock::now();
    pid_ = fork();
    if (pid_ < 0) Fail("fork failed");
    if (pid_ == 0) {
      setsid();
      ioctl(slave_, TIOCSCTTY, 0);
      dup2(slave_, 0);
      dup2(slave_, 1);
      dup2(slave_, 2);
      close(master_);
      close(slave_);
      if (chdir(folder.c_str()) != 0) _exit(127);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  }

  // Waits until the program waits for a key; returns the time of the last
  // byte it wrote before, or of the moment it was seen waiting when it wrote
  // nothing.
  // A key sent counts as taken once the program has read more bytes than
  // before it was sent (the terminal hands a key on a moment after the write,
  // so an empty input queue alone does not tell).
  Clock::time_point AwaitKeyWait() {
    Clock::time_point last = Clock::now();
    bool wrote = false;
    bool taken = read_target_ < 0;
    for (;;) {
      if (Drain()) {
        last = Clock::now();
        wrote = true;
        continue;
      }
      if (Exited()) break;
      if (!taken) {
        taken = CharactersRead(pid_) >= read_target_;
        if (!taken) continue;
      }
      int pending = 0;
      ioctl(slave_, FIONREAD, &pending);
      if (pending == 0 && WaitsForInput(pid_) && !Drain()) break;
    }
    return wrote ? last : Clock::now();
  }

  Clock::time_point Send(char key) {
    read_target_ = CharactersRead(pid_) + 1;
    const Clock::time_point sent = Clock::now();
    if (write(master_, &key, 1) != 1) Fail("a key could not be sent");
    return sent;
  }

  // Sends `bytes` as fast as the terminal takes them, as a paste arrives;
  // returns the time the first byte was sent.
  Clock::time_point SendAll(const std::string& bytes) {
    read_target_ = CharactersRead(pid_) + static_cast<long long>(bytes.size());
    const Clock::time_point sent = Clock::now();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t wrote = write(master_, bytes.data() + done, bytes.size() - done);
      if (wrote > 0) {
        done += static_cast<std::size_t>(wrote);
      } else if (errno != EAGAIN && errno != EINTR) {
        Fail("a paste could not be sent");
      }
      Drain();
    }
    return sent;
  }

  // The CPU time the program has used so far, in ms (to the kernel's tick).
  double CpuMilliseconds() const {
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long long user = 0;
    long long system = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
      if (i == 14) user = std::atoll(field.c_str());
      if (i == 15) system = std::atoll(field.c_str());
    }
    return static_cast<double>(user + system) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
  }

  // Reads what is left until the program has ended; returns its figures.
  RunFigures Finish() {
    while (!Exited()) Drain();
    while (Drain()) {
    }
    if (!WIFEXITED(status_) || WEXITSTATUS(status_) != 0) Fail("the program did not end with 0");
    figures_.cpu_ms = (usage_.ru_utime.tv_sec + usage_.ru_stime.tv_sec) * 1e3 +
                      (usage_.ru_utime.tv_usec + usage_.ru_stime.tv_usec) / 1e3;
    figures_.peak_rss_kb = usage_.ru_maxrss;
    close(master_);
    close(slave_);
    return figures_;
  }

  Clock::time_point start() const { return start_; }
  RunFigures& figures() { return figures_; }

 private:
  // Reads all output there is now; whether there was any.
  bool Drain() {
    bool any = false;
    char buffer[65536];
    for (;;) {
      const ssize_t got = read(master_, buffer, sizeof buffer);
      if (got <= 0) return any;
      figures_.bytes += static_cast<std::size_t>(got);
      any = true;
    }
  }

  bool Exited() {
    if (exited_) return true;
    if (wait4(pid_, &status_, WNOHANG, &usage_) == pid_) exited_ = true;
    return exited_;
  }

  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;
  bool exited_ = false;
  long long read_target_ = -1;
  int status_ = 0;
  rusage usage_{};
  Clock::time_point start_;
  RunFigures figures_;
};

RunFigures RunSession(const std::string& program, const std::string& keys, const fs::path& data,
                      const std::string& name) {
  const fs::path folder = DataCopy(data, name);
  PtyRun run(program, folder);
  run.figures().first_screen_ms = Milliseconds(run.AwaitKeyWait() - run.start());
  for (const char key : keys) {
    const Clock::time_point sent = run.Send(key);
    run.figures().key_ms.push_back(Milliseconds(run.AwaitKeyWait() - sent));
  }
  RunFigures figures = run.Finish();
  fs::remove_all(folder);
  return figures;
}

struct PasteFigures {
  double wall_ms = 0;
  double cpu_ms = 0;
};

// The canonical session with a paste of 100,000 characters (then Enter) at
// the first number prompt, which rejects it and asks again: the time from
// the paste's first byte to the program's next key wait, and the CPU time
// it took.
PasteFigures RunPaste(const std::string& program, const std::string& keys, const fs::path& data) {
  constexpr std::size_t kIntroductionKeys = 3;
  const fs::path folder = DataCopy(data, "paste");
  PtyRun run(program, folder);
  run.AwaitKeyWait();
  for (std::size_t i = 0; i < kIntroductionKeys; ++i) {
    run.Send(keys[i]);
    run.AwaitKeyWait();
  }
  const double cpu_before = run.CpuMilliseconds();
  const Clock::time_point sent = run.SendAll(std::string(99999, 'x') + "\r");
  PasteFigures figures;
  figures.wall_ms = Milliseconds(run.AwaitKeyWait() - sent);
  figures.cpu_ms = run.CpuMilliseconds() - cpu_before;
  for (std::size_t i = kIntroductionKeys; i < keys.size(); ++i) {
    run.Send(keys[i]);
    run.AwaitKeyWait();
  }
  run.Finish();
  fs::remove_all(folder);
  return figures;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  const std::size_t at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// CalculateSeason's time per call from calc_bench's JSON report.
double CalculateSeasonNanoseconds(const std::string& calc_bench) {
  const fs::path report = fs::temp_directory_path() / "barnvent-bench-calc.json";
  const std::string command = calc_bench + " --benchmark_out=" + report.string() +
                              " --benchmark_out_format=json >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) Fail("calc_bench failed");
  std::ifstream in(report);
  const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  fs::remove(report);
  const std::size_t at = json.find("\"cpu_time\":");
  const std::size_t unit = json.find("\"time_unit\": \"ns\"");
  if (at == std::string::npos || unit == std::string::npos) Fail("no cpu_time in calc_bench");
  return std::strtod(json.c_str() + at + 11, nullptr);
}

void PrintRow(const char* renderer, const RunFigures& f, std::size_t bound) {
  std::printf("| %-22s | %9zu | %10zu | %5.2f | %7.1f | %7.3f | %7.3f | %8.2f | %6.1f |\n",
              renderer, f.bytes, bound, static_cast<double>(f.bytes) / static_cast<double>(bound),
              f.cpu_ms, Percentile(f.key_ms, 0.5), Percentile(f.key_ms, 0.99), f.first_screen_ms,
              static_cast<double>(f.peak_rss_kb) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) Fail("usage: session_bench BARNVENT NAIVE_BARNVENT CALC_BENCH DATA_FOLDER");
  const std::string keys = CanonicalSession();
  const fs::path data = argv[4];

  int waits = 0;
  const std::size_t bound = ChangedCellBound(keys, data, waits);
  const RunFigures program = RunSession(argv[1], keys, data, "program");
  const RunFigures naive = RunSession(argv[2], keys, data, "naive");
  const PasteFigures paste = RunPaste(argv[1], keys, data);
  const double calc_ns = CalculateSeasonNanoseconds(argv[3]);

  std::printf(
      "Canonical session: first pass, results, 20 change passes, quit; %zu keys, %d screens, "
      "80x25 pty, TERM=xterm-256color\n\n",
      keys.size(), waits);
  std::printf(
      "| renderer               | bytes out | cell bound | ratio | CPU ms  | key p50 | key p99 "
      "| first ms | RSS MB |\n"
      "|------------------------|-----------|------------|-------|---------|---------|---------"
      "|----------|--------|\n");
  PrintRow("curses, changes only", program, bound);
  PrintRow("naive full repaint", naive, bound);
  const std::string calc =
      std::to_string(static_cast<long>(calc_ns + 0.5)) + " ns per call, a design of six stages";
  std::printf("| %-22s | %-80s |\n", "CalculateSeason", calc.c_str());
  char pasted[128];
  std::snprintf(pasted, sizeof pasted, "%.1f ms to the next key wait, %.0f ms CPU", paste.wall_ms,
                paste.cpu_ms);
  std::printf("| %-22s | %-80s |\n", "100,000-char paste", pasted);
  std::printf(
      "\nKey times in ms from the key to the last byte before the next wait. Goals: bytes "
      "within 2x the cell bound, key p99 < 2 ms, first screen < 20 ms, peak RSS < 8 MB, a "
      "100,000-character paste "
      "at a number prompt < 1000 ms.\n");
  return 0;
}
