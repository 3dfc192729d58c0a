// The one failure that ends the program: a data file that cannot be opened,
// read, written or closed, or a number in a file that is not valid. It is
// thrown where it happens and caught in RunOnTerminal
// (console/terminal/terminal_run.hpp), which restores the terminal,
// writes "Runtime error NNN at PLACE." and returns NNN as the exit status.
#ifndef BARNVENT_DATA_RUNTIME_ERROR_HPP_
#define BARNVENT_DATA_RUNTIME_ERROR_HPP_

#include <stdexcept>
#include <string>

namespace barnvent {

inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidNumber = 106;

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(int code, std::string place)
      : std::runtime_error(Message(code, place)), code_(code), place_(std::move(place)) {}

  int code() const { return code_; }
  const std::string& place() const { return place_; }

  // "Runtime error 002 at Bin_Temp.Dat." (no line end).
  static std::string Message(int code, const std::string& place) {
    std::string number = std::to_string(code);
    while (number.size() < 3) number.insert(number.begin(), '0');
    return "Runtime error " + number + " at " + place + ".";
  }

 private:
  int code_;
  std::string place_;
};

}  // namespace barnvent

#endif  // BARNVENT_DATA_RUNTIME_ERROR_HPP_
