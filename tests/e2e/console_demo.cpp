// A small program of the test suite that drives the console layer on the real
// terminal, so that the terminal can be tested end to end without the
// program's own screens. It ends the way barnvent does (RunOnTerminal).
//
//   console_demo palette  the 16 text colours on the 8 backgrounds, a double
//                         frame, a titled box with centred text and a red
//                         bottom row; any key ends.
//   console_demo number   asks for a number in a box and shows it; any key
//                         ends.
//   console_demo keys     shows the character and scan code of every key;
//                         q ends.
#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/drawing.hpp"
#include "console/keyboard.hpp"
#include "console/prompts.hpp"
#include "console/terminal/terminal_run.hpp"

namespace barnvent {
namespace {

// Palette layout: text colour fg on background bg is the letter 'a' + fg at
// column 2 + fg, row 2 + bg.
void ShowPalette(Console& con) {
  ConsoleShared shared;
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
  for (int bg = 0; bg < 8; ++bg) {
    con.SetBackColour(bg);
    con.MoveCursor(2, 2 + bg);
    for (int fg = 0; fg < 16; ++fg) {
      con.SetTextColour(fg);
      con.WriteChar(static_cast<char32_t>('a' + fg));
    }
  }

  con.SetTextColour(14);
  con.SetBackColour(1);
  DrawDoubleFrame(con, {.x1 = 20, .y1 = 2, .x2 = 40, .y2 = 6});

  OpenTitledBox(con, shared, {.x1 = 45, .y1 = 2, .x2 = 70, .y2 = 12},
                {.frame = 11, .band = 3, .body = 1}, "Demo box");
  WriteCentred(con, shared, "centred", 2);

  con.SetWindow(1, 25, 80, 25);
  con.SetBackColour(4);
  con.ClearWindow();
  con.SetTextColour(15);
  con.WriteText("bottom row");

  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.SetTextColour(7);
  con.MoveCursor(1, 20);
  con.WriteText("Press any key.");
  con.ReadKeyNoEcho();
}

void AskNumber(Console& con) {
  Keyboard keyboard(con);
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
  OpenTitledBox(con, {.x1 = 10, .y1 = 3, .x2 = 70, .y2 = 12}, {.frame = 14, .band = 2, .body = 0},
                "A number");
  con.MoveCursor(2, 2);
  con.WriteText("Enter a number: ");
  double value = 0.0;
  ReadCheckedReal(con, keyboard, value);
  char shown[64];
  std::snprintf(shown, sizeof shown, "You typed %.3f.", value);
  con.MoveCursor(2, 4);
  con.WriteText(shown);
  con.ReadKeyNoEcho();
}

void ShowKeys(Console& con) {
  con.SetWindow(1, 1, 80, 25);
  con.SetBackColour(0);
  con.ClearWindow();
  con.WriteText("Press keys; q ends.");
  con.SetWindow(1, 3, 80, 25);
  int count = 0;
  for (;;) {
    const Key key = con.ReadKey();
    if (key.ch == 'q') return;
    char line[64];
    std::snprintf(line, sizeof line, "key %d: ch=%d scan=%d\r\n", ++count, key.ch, key.scan);
    con.WriteText(line);
  }
}

}  // namespace
}  // namespace barnvent

int main(int argc, char** argv) {
  const std::string_view mode = argc == 2 ? argv[1] : "";
  void (*body)(barnvent::Console&) = nullptr;
  if (mode == "palette") body = barnvent::ShowPalette;
  if (mode == "number") body = barnvent::AskNumber;
  if (mode == "keys") body = barnvent::ShowKeys;
  if (body == nullptr) {
    std::fputs("usage: console_demo palette|number|keys\n", stderr);
    return 2;
  }
  if (!barnvent::HasInteractiveTerminal()) {
    std::fputs("console_demo: needs a terminal\n", stderr);
    return barnvent::kNoTerminalStatus;
  }
  return barnvent::RunOnTerminal(body);
}
