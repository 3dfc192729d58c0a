#include "console/prompts.hpp"

#include <optional>
#include <string>

#include "text/number_token.hpp"

namespace barnvent {
namespace {

template <typename T, typename Parse>
void ReadChecked(Console& console, Keyboard& keyboard, T& value, Parse parse) {
  const int x = console.CursorColumn();
  const int y = console.CursorRow();
  for (;;) {
    const std::string token = keyboard.ReadToken();
    if (const auto parsed = parse(token)) {
      value = *parsed;
      return;
    }
    console.WriteChar(7);
    console.MoveCursor(x, y);
    console.ClearToLineEnd();
  }
}

}  // namespace

void ReadCheckedReal(Console& console, Keyboard& keyboard, double& value) {
  ReadChecked(console, keyboard, value, ParseReal);
}

void ReadCheckedInteger(Console& console, Keyboard& keyboard, std::int16_t& value) {
  ReadChecked(console, keyboard, value, ParseInteger);
}

char AskKeyChoice(Console& console, ConsoleShared& shared, const KeyChoice& choice) {
  shared.SavedCursorX = console.CursorColumn();
  shared.SavedCursorY = console.CursorRow();
  for (;;) {
    console.MoveCursor(shared.SavedCursorX, shared.SavedCursorY);
    if (choice.prep == AnswerPrep::kClearToLineEnd) {
      console.ClearToLineEnd();
    } else {
      console.WriteText(std::string(static_cast<std::size_t>(choice.blanks), ' '));
      console.MoveCursor(shared.SavedCursorX, shared.SavedCursorY);
    }
    const int key = console.ReadKeyNoEcho();
    // A key without a character is never a choice: its scan code, which
    // follows, is taken with it so that it cannot pass for a letter.
    if (key == 0) console.ReadKeyNoEcho();
    shared.LastKey = static_cast<char>(key);
    const char up = UpCase(key);
    if (key != 0 && choice.keys.find(up) != std::string_view::npos) return up;
    if (choice.bell_on_wrong_key) console.WriteChar(7);
  }
}

void WaitForKey(Console& console, ConsoleShared& shared) {
  const int key = console.ReadKeyNoEcho();
  if (key == 0) console.ReadKeyNoEcho();
  shared.LastKey = static_cast<char>(key);
}

bool AskYesNo(Console& console, ConsoleShared& shared) {
  return AskKeyChoice(console, shared, {"YN", AnswerPrep::kBlanks, 5, false}) == 'Y';
}

}  // namespace barnvent
