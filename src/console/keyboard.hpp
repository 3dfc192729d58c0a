// The keyboard line stream: the rest of the last line the user typed, with its
// line end (13, 10). It exists once for the run and is shared by every number
// read and by the single-character read of the stage dialogue; what a read
// leaves in it stays for the next read. Single-key reads (ReadKeyNoEcho) take
// keys straight from the keyboard and neither see nor change it.
#ifndef BARNVENT_CONSOLE_KEYBOARD_HPP_
#define BARNVENT_CONSOLE_KEYBOARD_HPP_

#include <string>

#include "console/console.hpp"

namespace barnvent {

class Keyboard {
 public:
  static constexpr int kMaxLineLength = 126;

  explicit Keyboard(Console& console) : console_(console) {}

  // Skips characters of code 32 or less, typing new lines as needed, then
  // returns the characters up to the next one of code 32 or less, which stays
  // in the stream.
  std::string ReadToken();

  // The next character of the stream, typing a line first when it is empty;
  // line ends come through as 13 and then 10. A character beyond ASCII comes
  // through as its UTF-8 bytes, one per call.
  char ReadChar();

 private:
  // The user types one line at the cursor, echoed in the current colours:
  // printable characters are added (at most 126; those beyond ASCII as their
  // UTF-8 bytes, so that a number token holding one is malformed), Backspace
  // removes the last one, Esc the whole line, Enter ends it and moves to the
  // next row. Keys without a character and other control keys are ignored.
  void TypeLine();
  // Blanks the last echoed character on the screen and puts the cursor
  // there, also when the echo had wrapped onto the next row.
  void EraseLastEcho();

  Console& console_;
  std::string buffer_;
  std::size_t next_ = 0;
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_KEYBOARD_HPP_
