// The one failure of the fan tables and the names file: bad data at a place
// in a file, reported as one line "FILE:LINE:COLUMN: message" (or
// "FILE:LINE: message", "FILE: message" when the place is less exact).
#ifndef BARNVENT_FANS_FAN_DATA_ERROR_HPP_
#define BARNVENT_FANS_FAN_DATA_ERROR_HPP_

#include <stdexcept>
#include <string>
#include <utility>

namespace barnvent {

class FanDataError : public std::runtime_error {
 public:
  // `line` and `column` count from 1; 0 leaves them out of the message.
  FanDataError(const std::string& file, int line, int column, const std::string& message)
      : std::runtime_error(Place(file, line, column) + message),
        line_(line),
        column_(column),
        message_(message) {}

  int line() const { return line_; }
  int column() const { return column_; }
  // The message without its place.
  const std::string& message() const { return message_; }

 private:
  static std::string Place(const std::string& file, int line, int column) {
    std::string place = file + ":";
    if (line > 0) place += std::to_string(line) + ":";
    if (line > 0 && column > 0) place += std::to_string(column) + ":";
    return place + " ";
  }

  int line_;
  int column_;
  std::string message_;
};

}  // namespace barnvent

#endif  // BARNVENT_FANS_FAN_DATA_ERROR_HPP_
