// What the screens share about the console from one call to the next: the box
// that centred text is placed in, the answer position of the last key-choice
// prompt and the key it took. One instance lives for the run beside the
// console; the drawing operations and prompts read and write it.
#ifndef BARNVENT_CONSOLE_CONSOLE_STATE_HPP_
#define BARNVENT_CONSOLE_CONSOLE_STATE_HPP_

#include <string>

namespace barnvent {

struct ConsoleShared {
  char LastKey = 0;  // the key of the most recent key-choice prompt, as typed
  // The box that WriteCentred centres in; only its columns are used.
  int BoxX1 = 0;
  int BoxY1 = 0;
  int BoxX2 = 0;
  int BoxY2 = 0;
  int SavedCursorX = 1;  // window-relative answer position
  int SavedCursorY = 1;
  std::string WindowTitle;  // the title of the last titled box
};

}  // namespace barnvent

#endif  // BARNVENT_CONSOLE_CONSOLE_STATE_HPP_
