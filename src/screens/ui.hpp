// What every input screen works with: the design record, the console with the
// state the screens share on it, the keyboard line stream and the data folder
// of the run. main owns all five; nothing below main reaches the files or the
// working folder any other way.
#ifndef BARNVENT_SCREENS_UI_HPP_
#define BARNVENT_SCREENS_UI_HPP_

#include "console/console.hpp"
#include "console/console_state.hpp"
#include "console/keyboard.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"

namespace barnvent {

struct Ui {
  DesignData& d;
  Console& con;
  ConsoleShared& shared;  // the box, the answer position and LastKey
  Keyboard& kb;
  FileSystem& fs;  // the data folder: the three data files are read and saved here
};

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_UI_HPP_
