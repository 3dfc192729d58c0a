/*
 * Repeats each question at a remembered cursor position until the answer is acceptable. Numbers
 * come from the buffered line stream, while choices take single keys directly and record them in
 * the shared state.
 */
#include "console/prompts.hpp"

#include <optional>
#include <string>

#include "text/number_token.hpp"

namespace barnvent {
namespace {

// `value` changes only once a token parses. A rejected token is used up but the rest of its line
// is not: after "abc 12" the bell rings for "abc" and 12 is then taken without more typing.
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
      // Writing the blanks advances the cursor, so it is moved back before the key wait.
      console.WriteText(std::string(static_cast<std::size_t>(choice.blanks), ' '));
      console.MoveCursor(shared.SavedCursorX, shared.SavedCursorY);
    }
    // Reading the whole key leaves no scan code behind for the next read.
    const Key key = console.ReadKey();
    shared.LastKey = KeyCharacter(key);
    // A key without a character, or one beyond ASCII, is never a choice.
    const char up = UpCase(shared.LastKey);
    // The range test uses the original code because LastKey holds '?' for characters beyond ASCII,
    // which would match if '?' were a choice.
    if (key.ch > 0 && key.ch < 128 && choice.keys.find(up) != std::string_view::npos) return up;
    if (choice.bell_on_wrong_key) console.WriteChar(7);
  }
}

void WaitForKey(Console& console, ConsoleShared& shared) {
  shared.LastKey = KeyCharacter(console.ReadKey());
}

bool AskYesNo(Console& console, ConsoleShared& shared) {
  // Blanks five cells before each wait and ignores other keys silently.
  return AskKeyChoice(console, shared, {"YN", AnswerPrep::kBlanks, 5, false}) == 'Y';
}

}  // namespace barnvent
