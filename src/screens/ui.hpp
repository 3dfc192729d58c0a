// What every input screen works with: the design record, the console, the
// keyboard line stream and the data folder of the run. main owns all four;
// nothing below main reaches the files or the working folder any other way.
#ifndef BARNVENT_SCREENS_UI_HPP_
#define BARNVENT_SCREENS_UI_HPP_

#include "console/console.hpp"
#include "console/keyboard.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"

namespace barnvent {

struct Ui {
  DesignData& d;
  Console& con;
  Keyboard& kb;
  FileSystem& fs;  // the data folder: the three data files are read and saved here
};

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_UI_HPP_
