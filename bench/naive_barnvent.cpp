// The program with a naive renderer, for comparison in the session
// benchmark: at every key wait it repaints all 2,000 cells of the screen model
// with ANSI escape sequences in one write (a colour sequence wherever the
// colours change, each row placed with its own cursor position), where the
// real program sends only what changed through curses. Keys are read one byte
// at a time from the terminal in raw mode. It shares everything else with the
// program: the design record, the console, the screens and the data files.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "console/console.hpp"
#include "console/endings.hpp"
#include "console/keyboard.hpp"
#include "data/design_data.hpp"
#include "data/runtime_error.hpp"
#include "flow/main_sequence.hpp"
#include "screens/ui.hpp"

namespace {

using barnvent::Cell;
using barnvent::Key;
using barnvent::Screen;

void WriteAll(const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) return;
    done += static_cast<std::size_t>(wrote);
  }
}

// PC colour to ANSI colour: blue and red, cyan and brown swap places.
int Ansi(int pc) { return ((pc & 1) << 2) | (pc & 2) | ((pc & 4) >> 2); }

class NaiveTerminal : public barnvent::Terminal {
 public:
  void Present(const Screen& screen) override {
    std::string frame;
    frame.reserve(8000);
    int fg = -1;
    int bg = -1;
    for (int row = 1; row <= Screen::kHeight; ++row) {
      frame += "\x1b[" + std::to_string(row) + ";1H";
      for (int col = 1; col <= Screen::kWidth; ++col) {
        const Cell& cell = screen.CellAt(col, row);
        if (cell.fg != fg || cell.bg != bg) {
          fg = cell.fg;
          bg = cell.bg;
          frame += "\x1b[0;" + std::to_string((fg >= 8 ? 90 : 30) + Ansi(fg & 7)) + ";" +
                   std::to_string(40 + Ansi(bg)) + "m";
        }
        frame += barnvent::EncodeUtf8(cell.ch);
      }
    }
    frame += "\x1b[" + std::to_string(screen.ScreenCursorY()) + ";" +
             std::to_string(screen.ScreenCursorX()) + "H";
    WriteAll(frame);
  }

  void Bell() override { WriteAll("\a"); }

  Key ReadKey() override {
    for (;;) {
      unsigned char byte = 0;
      const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
      if (got <= 0) throw barnvent::Terminated(1);
      switch (byte) {
        case 3:
          throw barnvent::Interrupted();
        case 10:
        case 13:
          return Key{barnvent::kKeyEnter, 0};
        case 8:
        case 127:
          return Key{barnvent::kKeyBackspace, 0};
        case 0:
          continue;
        default:
          return Key{byte, 0};
      }
    }
  }
};

}  // namespace

int main() {
  termios saved{};
  if (tcgetattr(STDIN_FILENO, &saved) != 0) {
    std::fputs("naive_barnvent: needs a terminal\n", stderr);
    return 1;
  }
  termios raw = saved;
  cfmakeraw(&raw);
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw);
  WriteAll("\x1b[?1049h\x1b[0m\x1b[2J");

  int status = 0;
  {
    NaiveTerminal terminal;
    barnvent::Console console(terminal);
    barnvent::Keyboard keyboard(console);
    barnvent::DesignData design;
    barnvent::ConsoleShared shared;
    barnvent::PosixFileSystem current_folder;
    barnvent::Ui ui{design, console, shared, keyboard, current_folder};
    try {
      barnvent::RunBarnvent(ui);
      console.Flush();
    } catch (const barnvent::RuntimeError& e) {
      status = e.code();
    } catch (const barnvent::Interrupted&) {
      status = barnvent::kInterruptedStatus;
    } catch (const barnvent::Terminated& e) {
      status = 128 + e.signal();
    }
  }

  WriteAll("\x1b[0m\x1b[?1049l");
  tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
  return status;
}
