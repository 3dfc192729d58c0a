#include "console/terminal/curses_terminal.hpp"

#include <errno.h>
#include <langinfo.h>
#include <locale.h>
#include <poll.h>
#include <unistd.h>
#include <wchar.h>

#include <cstdio>
#include <string>
#include <string_view>

#define NCURSES_WIDECHAR 1
#include <curses.h>

#include "console/endings.hpp"
#include "console/terminal/cell_mapping.hpp"
#include "console/terminal/key_mapping.hpp"

namespace barnvent {
namespace {

// How long one wait for input lasts before the signal flag is looked at
// again. Signals also cut the wait short, so this only bounds the delay for
// a signal that arrives just before the wait begins.
constexpr int kKeyWaitMilliseconds = 100;

// A terminal that polls readable yet yields no key this many times in a row
// has reached end of file: it has gone away.
constexpr int kMaxEmptyReads = 64;

// Ends with the terminal gone, as a hang-up would.
constexpr int kHangUp = SIGHUP;

// The signals the program ends on, and those curses takes over for itself
// (resize, suspend), whose earlier handlers come back at the end too.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
constexpr int kCursesSignals[] = {SIGWINCH, SIGTSTP};

// What a terminal in keypad mode sends for the keypad's Enter.
constexpr const char* kKeypadEnter = "\033OM";

struct KeypadKey {
  const char* sequence;
  char ch;
};
constexpr KeypadKey kKeypadKeys[] = {
    {"\033Op", '0'}, {"\033Oq", '1'}, {"\033Or", '2'}, {"\033Os", '3'}, {"\033Ot", '4'},
    {"\033Ou", '5'}, {"\033Ov", '6'}, {"\033Ow", '7'}, {"\033Ox", '8'}, {"\033Oy", '9'},
    {"\033On", '.'}, {"\033Ol", ','}, {"\033Om", '-'}, {"\033Ok", '+'}, {"\033Oj", '*'},
    {"\033Oo", '/'}, {"\033OX", '='},
};

constexpr std::string_view kSizeMessage =
    "Please make the terminal at least 80 columns and 25 rows.";

// The last signal received. A handler may only store it: the key wait
// notices it and ends the program through the normal restore path.
volatile sig_atomic_t pending_signal = 0;

extern "C" void NoteSignal(int signal) { pending_signal = signal; }

bool CodesetIsUtf8() {
  const std::string codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "utf8";
}

}  // namespace

CursesTerminal::CursesTerminal() {
  // Only the character type: numbers are written and read the same way
  // whatever the user's locale says about decimal separators.
  setlocale(LC_CTYPE, "");
  unicode_ = CodesetIsUtf8();
  if (!unicode_ && setlocale(LC_CTYPE, "C.UTF-8") != nullptr) unicode_ = CodesetIsUtf8();

  std::array<struct sigaction, 2> curses_actions{};
  for (std::size_t i = 0; i < std::size(kCursesSignals); ++i) {
    sigaction(kCursesSignals[i], nullptr, &curses_actions[i]);
  }
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], nullptr, &old_actions_[i]);
  }
  curses_old_actions_ = curses_actions;

  screen_ = newterm(nullptr, stdout, stdin);
  if (screen_ == nullptr) throw TerminalUnavailable("curses cannot drive this terminal type");
  set_term(screen_);

  // raw(): Ctrl+C arrives as key 3 instead of a signal that curses would
  // answer by exiting on its own.
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  // In keypad mode the keypad's Enter comes as ESC O M, which the screen and
  // tmux terminal descriptions do not name: it would arrive as Esc, O and M,
  // and Esc wipes the line being typed.
  if (key_defined(kKeypadEnter) == 0) define_key(kKeypadEnter, KEY_ENTER);
  // The keypad's digits, point and signs come as ESC O and a letter in the
  // same mode; sequences the terminal description does not name already
  // become the characters printed on the keys.
  for (const KeypadKey& key : kKeypadKeys) {
    if (key_defined(key.sequence) == 0) define_key(key.sequence, kKeypadCharacterBase + key.ch);
  }
  nodelay(stdscr, TRUE);
  set_escdelay(25);
  scrollok(stdscr, FALSE);
  idlok(stdscr, FALSE);

  if (has_colors() && start_color() == OK) {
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

  // After newterm, which installs curses' own handlers for some of these.
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a signal cuts the key wait short
  for (const int signal : kEndingSignals) sigaction(signal, &action, nullptr);
  pending_signal = 0;
}

CursesTerminal::~CursesTerminal() { Restore(); }

void CursesTerminal::Restore() {
  if (screen_ == nullptr) return;
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  std::fflush(stdout);
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &old_actions_[i], nullptr);
  }
  for (std::size_t i = 0; i < std::size(kCursesSignals); ++i) {
    sigaction(kCursesSignals[i], &curses_old_actions_[i], nullptr);
  }
}

void CursesTerminal::CheckSignals() {
  const int signal = pending_signal;
  if (signal == 0) return;
  pending_signal = 0;
  flushinp();
  if (signal == SIGINT) throw Interrupted();
  throw Terminated(signal);
}

bool CursesTerminal::TooSmall() const {
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  return columns < kMinColumns || rows < kMinRows;
}

void CursesTerminal::Present(const Screen& screen) {
  CheckSignals();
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
  int rows = 0;
  int columns = 0;
  getmaxyx(stdscr, rows, columns);
  werase(stdscr);
  // Word-wrapped to the width there is; whatever does not fit is left out.
  int y = 0;
  int x = 0;
  std::size_t start = 0;
  while (start < kSizeMessage.size() && y < rows) {
    std::size_t end = kSizeMessage.find(' ', start);
    if (end == std::string_view::npos) end = kSizeMessage.size();
    const int length = static_cast<int>(end - start);
    if (x > 0 && x + 1 + length > columns) {
      ++y;
      x = 0;
      if (y >= rows) break;
    }
    if (x > 0) ++x;
    const std::string word(kSizeMessage.substr(start, end - start));
    mvwaddnstr(stdscr, y, x, word.c_str(), columns - x);
    x += length;
    start = end + 1;
  }
  wmove(stdscr, y < rows ? y : rows - 1, x < columns ? x : columns - 1);
}

void CursesTerminal::Repaint() {
  // After a resize what the terminal shows is unknown: clear the window
  // (the part beyond 80x25 included) and send everything once.
  werase(stdscr);
  clearok(curscr, TRUE);
  Draw();
}

Key CursesTerminal::ReadKey() {
  int empty_reads = 0;
  for (;;) {
    CheckSignals();
    wint_t code = 0;
    const int status = wget_wch(stdscr, &code);
    if (status != ERR) {
      empty_reads = 0;
      const KeyEvent event = TranslateKey(status == KEY_CODE_YES, static_cast<unsigned>(code));
      switch (event.kind) {
        case KeyEvent::Kind::kInterrupt:
          flushinp();
          throw Interrupted();
        case KeyEvent::Kind::kResize:
          Repaint();
          continue;
        case KeyEvent::Kind::kIgnored:
          continue;
        case KeyEvent::Kind::kKey:
          // Nothing the user cannot see may change the program's state.
          if (TooSmall()) continue;
          return event.key;
      }
    }
    pollfd input{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&input, 1, kKeyWaitMilliseconds);
    if (ready < 0) {
      if (errno == EINTR) continue;
      throw Terminated(kHangUp);
    }
    if (ready == 0) continue;
    if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) throw Terminated(kHangUp);
    if (++empty_reads > kMaxEmptyReads) throw Terminated(kHangUp);
  }
}

}  // namespace barnvent
