// The lines and comma-separated fields of a weather file's text.
#ifndef BARNVENT_WEATHER_TEXT_LINES_HPP_
#define BARNVENT_WEATHER_TEXT_LINES_HPP_

#include <cstddef>
#include <string_view>
#include <vector>

namespace barnvent {

// Walks the lines of `text`, which stays owned by the caller. A line ends with
// LF or CR LF (the line end is not part of the line); the last line need not
// have one. A UTF-8 byte order mark at the start of the text is skipped.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text);

  // The next line, or false at the end of the text. `number` is its 1-based
  // line number.
  bool Next(std::string_view& line);
  int number() const { return number_; }
  // True when only empty lines are left.
  bool OnlyEmptyLinesLeft() const;

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int number_ = 0;
};

// One field of a line: its text and its 1-based column in the line.
struct Field {
  std::string_view text;
  int column = 0;
};

// The fields of `line` between commas, each without the blanks and tabs
// around it. A field that starts with a double quote runs to the next double
// quote (commas inside it belong to the field, and the quotes are dropped).
// An empty line gives one empty field.
std::vector<Field> SplitFields(std::string_view line);

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_TEXT_LINES_HPP_
