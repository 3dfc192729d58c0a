// What every input screen works with: the design record, the console and the
// keyboard line stream of the run. main owns all three.
#ifndef BARNVENT_SCREENS_UI_HPP_
#define BARNVENT_SCREENS_UI_HPP_

#include "console/console.hpp"
#include "console/keyboard.hpp"
#include "data/design_data.hpp"

namespace barnvent {

struct Ui {
  DesignData& d;
  Console& con;
  Keyboard& kb;
};

}  // namespace barnvent

#endif  // BARNVENT_SCREENS_UI_HPP_
