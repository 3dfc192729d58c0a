// The prompts that never accept a bad entry: number reads that ring the bell
// and ask again at the same place, and single-key choices.
#ifndef BARNVENT_CONSOLE_PROMPTS_HPP_
#define BARNVENT_CONSOLE_PROMPTS_HPP_

#include <cstdint>
#include <string_view>

#include "console/console.hpp"
#include "console/console_state.hpp"
#include "console/keyboard.hpp"

namespace barnvent {

// Reads one real token from the line stream into `value`. A token that is not
// a valid real rings the bell, moves the cursor back to where it stood when
// the read began, clears to the end of the line and reads the next token.
void ReadCheckedReal(Console& console, Keyboard& keyboard, double& value);

// The same with the 16-bit integer token rules.
void ReadCheckedInteger(Console& console, Keyboard& keyboard, std::int16_t& value);

// What a key-choice prompt does at its answer position before each key.
enum class AnswerPrep {
  kClearToLineEnd,  // clear to the end of the line
  kBlanks,          // write `blanks` blanks and move back
};

struct KeyChoice {
  std::string_view keys;  // the accepted keys, upper case
  AnswerPrep prep = AnswerPrep::kClearToLineEnd;
  int blanks = 0;
  bool bell_on_wrong_key = false;
};

// The key-choice prompt: saves the cursor in SavedCursorX/Y, then repeats:
// back to the saved position, the prep, one key without echo into LastKey;
// until the key, upper-cased, is one of choice.keys. Returns it upper-cased;
// LastKey keeps it as typed. The cursor is left at the answer position.
char AskKeyChoice(Console& console, ConsoleShared& shared, const KeyChoice& choice);

// Waits at the cursor for Y or N in either case, leaving the key in LastKey.
// Returns true for Y.
bool AskYesNo(Console& console, ConsoleShared& shared);

// Waits for any one key without echo and keeps it in LastKey (a key without
// a character is taken whole, scan code included).
void WaitForKey(Console& console, ConsoleShared& shared);

// The key as LastKey keeps it: an ASCII character as it is, 0 for a key
// without a character, and '?' for a character beyond ASCII, which could
// otherwise pass for a letter once cut to eight bits.
inline char KeyCharacter(const Key& key) {
  if (key.ch >= 128) return '?';
  return static_cast<char>(key.ch);
}

// a..z become A..Z; nothing else changes.
inline char UpCase(int key) {
  return static_cast<char>(key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key);
}

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_PROMPTS_HPP_
