#include "console/terminal/curses_terminal.hpp"

#include <errno.h>
#include <fcntl.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <wchar.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "console/endings.hpp"
#include "console/terminal/cell_mapping.hpp"
#include "console/terminal/key_mapping.hpp"

namespace barnvent {
namespace {

// How long the bytes after an ESC may take to come before the ESC counts
// as the Esc key on its own; and how long the rest of a sequence already
// begun (or of a UTF-8 character) may take before what came is dropped, so
// that a sequence split by a slow connection does not leave its last bytes
// to be typed as letters.
constexpr int kEscapeDelayMilliseconds = 25;
constexpr int kSequenceDelayMilliseconds = 250;

// How long a terminal asked to grow is given to do it.
constexpr std::chrono::milliseconds kResizeWait{500};
constexpr int kResizePollMilliseconds = 20;

// Ends with the terminal gone, as a hang-up would.
constexpr int kHangUp = SIGHUP;

// The signals whose default action ends the program: each only noted, the
// program then ends through the normal restore path with 128 + n.
constexpr int kEndingSignals[] = {
    SIGINT,    SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGXFSZ, SIGPOLL, SIGPWR,  SIGSTKFLT,
};
// Noted too, and acted on in the key wait: a change of size, the suspend
// key sent as a signal, and the continue after a stop.
constexpr int kWaitSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

constexpr std::string_view kSizeNeeded = "barnvent needs at least 80 columns and 25 rows.";
constexpr std::string_view kSizeHow = "Make the window larger or its font smaller.";

// What the handlers note. A handler may only store and write to the wake-up
// pipe: the key wait notices it and acts on it outside the handler.
volatile sig_atomic_t ending_signal = 0;
volatile sig_atomic_t resized = 0;
volatile sig_atomic_t suspend_asked = 0;
volatile sig_atomic_t continued = 0;
volatile sig_atomic_t wake_fd = -1;

extern "C" void NoteSignal(int signal) {
  const int saved_errno = errno;
  switch (signal) {
    case SIGWINCH:
      resized = 1;
      break;
    case SIGTSTP:
      suspend_asked = 1;
      break;
    case SIGCONT:
      continued = 1;
      break;
    default:
      ending_signal = signal;
      break;
  }
  if (wake_fd >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(wake_fd, &byte, 1);
  }
  errno = saved_errno;
}

bool CodesetIsUtf8() {
  const std::string codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

std::vector<int> HandledSignals() {
  std::vector<int> signals(std::begin(kEndingSignals), std::end(kEndingSignals));
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) signals.push_back(signal);
  signals.insert(signals.end(), std::begin(kWaitSignals), std::end(kWaitSignals));
  signals.push_back(SIGPIPE);
  return signals;
}

void WriteAll(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
}

bool TerminalSize(int& width, int& height) {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
    return false;
  }
  width = size.ws_col;
  height = size.ws_row;
  return true;
}

// A capability string of the terminal description, or "" when it has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || reinterpret_cast<std::intptr_t>(value) == -1) return "";
  return value;
}

}  // namespace

CursesTerminal::CursesTerminal() {
  CheckTerminalType();
  SetLocale();
  SaveSignalHandlers();
  OpenScreen();
  SetInputModes();
  NameKeys();
  SetUpColours();
  InstallSignalHandlers();
  AskForSize();
}

CursesTerminal::~CursesTerminal() { Restore(); }

void CursesTerminal::SetLocale() {
  // Only the character type: numbers are written and read the same way
  // whatever the user's locale says about decimal separators.
  setlocale(LC_CTYPE, "");
  unicode_ = CodesetIsUtf8();
  if (!unicode_ && setlocale(LC_CTYPE, "C.UTF-8") != nullptr) unicode_ = CodesetIsUtf8();
}

void CursesTerminal::SaveSignalHandlers() {
  // Before curses starts, which installs handlers of its own for some.
  for (const int signal : HandledSignals()) {
    struct sigaction old {};
    sigaction(signal, nullptr, &old);
    old_actions_.emplace_back(signal, old);
  }
}

void CursesTerminal::OpenScreen() {
  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) throw TerminalUnavailable("curses cannot drive this terminal");
  set_term(screen_);
  // Every update is finished even when keys are waiting: the program reads
  // the keys itself and draws only once they are all taken.
  typeahead(-1);
}

void CursesTerminal::SetInputModes() {
  // raw(): Ctrl+C and Ctrl+Z arrive as the keys 3 and 26 instead of signals
  // that curses or the terminal would act on by themselves.
  raw();
  noecho();
  nonl();
  // Puts the keypad in its application mode, whose sequences the terminal
  // description names; the keys themselves are read and decoded here.
  keypad(stdscr, TRUE);
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);
}

void CursesTerminal::NameKeys() {
  std::vector<NamedSequence> named;
  for (const CapabilityKey& key : CapabilityKeys()) {
    std::string bytes = Capability(key.name.c_str());
    if (!bytes.empty()) named.push_back({std::move(bytes), key.key});
  }
  decoder_ = KeyDecoder(std::move(named));
}

void CursesTerminal::SetUpColours() {
  const char* no_color = std::getenv("NO_COLOR");
  if (no_color != nullptr && *no_color != '\0') return;  // as on a monochrome terminal
  if (!has_colors() || start_color() != OK) return;
  // No use_default_colors(): background 0 must be black, not whatever the
  // terminal's own background is.
  if (COLORS >= 16 && COLOR_PAIRS >= kSixteenColourPairs) {
    colours_ = ColourMode::kSixteen;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg) {
        init_pair(static_cast<short>(SixteenColourPair(fg, bg)),
                  static_cast<short>(CursesColour(fg)), static_cast<short>(CursesColour(bg)));
      }
    }
  } else if (COLORS >= 8 && COLOR_PAIRS >= kEightColourPairs) {
    colours_ = ColourMode::kEight;
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 8; ++fg) {
        const int pair = EightColourPair(fg, bg);
        if (pair != 0) {
          init_pair(static_cast<short>(pair), static_cast<short>(CursesColour(fg)),
                    static_cast<short>(CursesColour(bg)));
        }
      }
    }
  }
}

void CursesTerminal::InstallSignalHandlers() {
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_NONBLOCK | O_CLOEXEC) == 0) {
    wake_read_ = pipe_ends[0];
    wake_write_ = pipe_ends[1];
    wake_fd = wake_write_;
  }
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a signal cuts the key wait short
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  for (const auto& [signal, old] : old_actions_) {
    if (signal == SIGPIPE) {
      sigaction(signal, &ignore, nullptr);
      continue;
    }
    // An ending signal ignored when the program started (as under nohup)
    // stays ignored.
    const bool waits = std::find(std::begin(kWaitSignals), std::end(kWaitSignals), signal) !=
                       std::end(kWaitSignals);
    if (!waits && old.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
  ending_signal = 0;
  resized = 0;
  suspend_asked = 0;
  continued = 0;
}

void CursesTerminal::AskForSize() {
  int width = 0;
  int height = 0;
  if (!TerminalSize(width, height) || (width >= kMinColumns && height >= kMinRows)) return;
  // The xterm window-size request, which xterm and VTE terminals honour;
  // others ignore it and the size message says what to do.
  const std::string request = "\x1b[8;" + std::to_string(std::max(height, kMinRows)) + ";" +
                              std::to_string(std::max(width, kMinColumns)) + "t";
  WriteAll(request);
  const auto end = std::chrono::steady_clock::now() + kResizeWait;
  int now_width = width;
  int now_height = height;
  while (std::chrono::steady_clock::now() < end) {
    pollfd wake{wake_read_, POLLIN, 0};
    poll(&wake, 1, kResizePollMilliseconds);
    if (TerminalSize(now_width, now_height) && now_width >= kMinColumns && now_height >= kMinRows) {
      break;
    }
  }
  if (now_width != width || now_height != height) {
    old_columns_ = width;
    old_rows_ = height;
    TakeSize();
  }
}

void CursesTerminal::RestoreSignalHandlers() {
  for (const auto& [signal, old] : old_actions_) sigaction(signal, &old, nullptr);
  old_actions_.clear();
  wake_fd = -1;
  if (wake_read_ >= 0) close(wake_read_);
  if (wake_write_ >= 0) close(wake_write_);
  wake_read_ = -1;
  wake_write_ = -1;
}

void CursesTerminal::Restore(const Screen* leave) {
  if (screen_ == nullptr) return;
  endwin();
  if (old_columns_ > 0) {
    WriteAll("\x1b[8;" + std::to_string(old_rows_) + ";" + std::to_string(old_columns_) + "t");
  }
  if (leave != nullptr) WriteScreen(*leave);
  delscreen(screen_);
  screen_ = nullptr;
  std::fflush(stdout);
  RestoreSignalHandlers();
}

void CursesTerminal::WriteScreen(const Screen& screen) const {
  const std::string reset = Capability("sgr0");
  const std::string set_fg = Capability("setaf");
  const std::string set_bg = Capability("setab");
  const std::string bold = Capability("bold");
  const std::string reverse = Capability("rev");
  const auto blank = [](const Cell& cell) { return cell.ch == U' ' && cell.bg == 0; };
  int last_row = Screen::kHeight;
  while (last_row > 0) {
    bool empty = true;
    for (int x = 1; x <= Screen::kWidth && empty; ++x) empty = blank(screen.CellAt(x, last_row));
    if (!empty) break;
    --last_row;
  }
  std::string out;
  for (int y = 1; y <= last_row; ++y) {
    int last_col = Screen::kWidth;
    while (last_col > 0 && blank(screen.CellAt(last_col, y))) --last_col;
    Cell pen{U' ', -1, -1};
    for (int x = 1; x <= last_col; ++x) {
      const Cell& cell = screen.CellAt(x, y);
      if (cell.fg != pen.fg || cell.bg != pen.bg) {
        out += reset;
        const bool bright = cell.fg >= 8;
        switch (colours_) {
          case ColourMode::kSixteen:
            if (!set_fg.empty()) out += tiparm(set_fg.c_str(), CursesColour(cell.fg));
            if (!set_bg.empty()) out += tiparm(set_bg.c_str(), CursesColour(cell.bg));
            break;
          case ColourMode::kEight:
            if (!set_fg.empty()) out += tiparm(set_fg.c_str(), CursesColour(cell.fg & 7));
            if (!set_bg.empty()) out += tiparm(set_bg.c_str(), CursesColour(cell.bg));
            if (bright) out += bold;
            break;
          case ColourMode::kNone:
            if (bright) out += bold;
            if (cell.bg != 0) out += reverse;
            break;
        }
        pen = cell;
      }
      char32_t ch = ShownCharacter(cell.ch, unicode_);
      if (wcwidth(static_cast<wchar_t>(ch)) != 1) ch = U'?';
      out += EncodeUtf8(ch);
    }
    out += reset;
    out += "\r\n";
  }
  std::fflush(stdout);
  WriteAll(out);
}

void CursesTerminal::ThrowIfEnding() {
  const int signal = ending_signal;
  if (signal == 0) return;
  ending_signal = 0;
  ready_.clear();
  decoder_.Clear();
  if (signal == SIGINT) throw Interrupted();
  throw Terminated(signal);
}

void CursesTerminal::HandleSignals() {
  ThrowIfEnding();
  if (suspend_asked != 0) {
    suspend_asked = 0;
    Suspend();
  }
  if (continued != 0) {
    // Stopped from outside (SIGSTOP) and continued: the shell has had the
    // terminal in its own modes meanwhile and written over the screen.
    continued = 0;
    endwin();
    Resume();
  }
  if (resized != 0) {
    resized = 0;
    TakeSize();
    Repaint();
  }
  if (hung_up_) throw Terminated(kHangUp);
}

void CursesTerminal::Suspend() {
  // The terminal as the shell had it, then the default action of the
  // suspend signal: the shell's job control takes over until `fg`.
  endwin();
  std::fflush(stdout);
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction mine {};
  sigaction(SIGTSTP, &stop, &mine);
  raise(SIGTSTP);
  sigaction(SIGTSTP, &mine, nullptr);
  continued = 0;
  Resume();
}

void CursesTerminal::Resume() {
  // The first update after endwin() puts the terminal back in the
  // program's modes and on the alternate screen; the keypad mode that
  // endwin() left is set again.
  TakeSize();
  Repaint();
  keypad(stdscr, TRUE);
}

void CursesTerminal::TakeSize() {
  int width = 0;
  int height = 0;
  if (TerminalSize(width, height)) resizeterm(height, width);
}

bool CursesTerminal::ReadInput() {
  char buffer[65536];
  const ssize_t got = read(STDIN_FILENO, buffer, sizeof buffer);
  if (got > 0) {
    decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(got)));
    return true;
  }
  // End of file, or an error other than an interrupted read: the terminal
  // has gone away.
  if (got == 0 || (errno != EINTR && errno != EAGAIN)) hung_up_ = true;
  return false;
}

void CursesTerminal::TakeEvents() {
  while (const std::optional<KeyEvent> event = decoder_.Next()) ready_.push_back(*event);
}

void CursesTerminal::WaitForInput() {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wake_read_, POLLIN, 0}};
  int timeout = -1;  // nothing held: wait as long as it takes
  if (decoder_.Holding()) {
    timeout = decoder_.Held() == 1 ? kEscapeDelayMilliseconds : kSequenceDelayMilliseconds;
  }
  const int ready = poll(fds, wake_read_ >= 0 ? 2 : 1, timeout);
  if (ready < 0) {
    if (errno != EINTR) hung_up_ = true;
    return;
  }
  if (ready == 0) {
    decoder_.Expire();
    return;
  }
  if ((fds[1].revents & POLLIN) != 0) {
    char drained[64];
    while (read(wake_read_, drained, sizeof drained) > 0) {
    }
  }
  if ((fds[0].revents & POLLNVAL) != 0) {
    hung_up_ = true;
  } else if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    ReadInput();
  }
}

bool CursesTerminal::KeyWaiting() {
  if (TooSmall() || hung_up_) return false;
  TakeEvents();
  if (ready_.empty()) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    if (poll(&input, 1, 0) > 0 && (input.revents & POLLIN) != 0 && ReadInput()) TakeEvents();
  }
  return !ready_.empty() && ready_.front().kind == KeyEvent::Kind::kKey;
}

Key CursesTerminal::ReadKey() {
  for (;;) {
    HandleSignals();
    TakeEvents();
    while (!ready_.empty()) {
      const KeyEvent event = ready_.front();
      ready_.pop_front();
      switch (event.kind) {
        case KeyEvent::Kind::kInterrupt:
          ready_.clear();
          decoder_.Clear();
          throw Interrupted();
        case KeyEvent::Kind::kSuspend:
          Suspend();
          continue;
        case KeyEvent::Kind::kKey:
          // Nothing the user cannot see may change the program's state.
          if (TooSmall()) continue;
          return event.key;
      }
    }
    WaitForInput();
  }
}

bool CursesTerminal::TooSmall() const {
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  return width < kMinColumns || height < kMinRows;
}

void CursesTerminal::Present(const Screen& screen) {
  ThrowIfEnding();
  last_ = screen;
  Draw();
}

void CursesTerminal::Bell() { beep(); }

void CursesTerminal::Draw() {
  if (TooSmall()) {
    DrawSizeMessage();
  } else {
    DrawModel();
  }
  // curses compares its picture of the terminal with the window and sends
  // only the difference, in one write.
  wnoutrefresh(stdscr);
  doupdate();
}

void CursesTerminal::DrawModel() {
  std::array<cchar_t, Screen::kWidth> row{};
  for (int y = 1; y <= Screen::kHeight; ++y) {
    for (int x = 1; x <= Screen::kWidth; ++x) {
      const Cell& cell = last_.CellAt(x, y);
      char32_t ch = ShownCharacter(cell.ch, unicode_);
      if (wcwidth(static_cast<wchar_t>(ch)) != 1) ch = U'?';
      const wchar_t text[2] = {static_cast<wchar_t>(ch), L'\0'};
      attr_t attributes = A_NORMAL;
      short pair = 0;
      switch (colours_) {
        case ColourMode::kSixteen:
          pair = static_cast<short>(SixteenColourPair(cell.fg, cell.bg));
          break;
        case ColourMode::kEight:
          pair = static_cast<short>(EightColourPair(cell.fg, cell.bg));
          if (cell.fg >= 8) attributes |= A_BOLD;
          break;
        case ColourMode::kNone:
          if (cell.fg >= 8) attributes |= A_BOLD;
          if (cell.bg != 0) attributes |= A_REVERSE;
          break;
      }
      // The pair goes through setcchar: COLOR_PAIR() holds only 0..255.
      setcchar(&row[static_cast<std::size_t>(x - 1)], text, attributes, pair, nullptr);
    }
    // Writes the cells as they are: no wrap, no scroll, so the bottom-right
    // cell is as safe as any other.
    mvwadd_wchnstr(stdscr, y - 1, 0, row.data(), Screen::kWidth);
  }
  wmove(stdscr, last_.ScreenCursorY() - 1, last_.ScreenCursorX() - 1);
}

void CursesTerminal::DrawSizeMessage() {
  int height = 0;
  int width = 0;
  getmaxyx(stdscr, height, width);
  werase(stdscr);
  const std::string seen = "The terminal is " + std::to_string(width) + " columns by " +
                           std::to_string(height) + " rows.";
  // Each sentence on a line of its own, word-wrapped to the width there is;
  // whatever does not fit is left out.
  int y = 0;
  int x = 0;
  for (const std::string_view sentence : {std::string_view(seen), kSizeNeeded, kSizeHow}) {
    if (x > 0) {
      ++y;
      x = 0;
    }
    std::size_t start = 0;
    while (start < sentence.size() && y < height) {
      std::size_t end = sentence.find(' ', start);
      if (end == std::string_view::npos) end = sentence.size();
      const int length = static_cast<int>(end - start);
      if (x > 0 && x + 1 + length > width) {
        ++y;
        x = 0;
        if (y >= height) break;
      }
      if (x > 0) ++x;
      const std::string word(sentence.substr(start, end - start));
      mvwaddnstr(stdscr, y, x, word.c_str(), width - x);
      x += length;
      start = end + 1;
    }
  }
  wmove(stdscr, y < height ? y : height - 1, x < width ? x : width - 1);
}

void CursesTerminal::Repaint() {
  // What the terminal shows is unknown (after a resize, or the shell's
  // lines over the screen after a stop): clear the window (the part beyond
  // 80x25 included) and send everything once.
  werase(stdscr);
  clearok(curscr, TRUE);
  Draw();
}

}  // namespace barnvent
