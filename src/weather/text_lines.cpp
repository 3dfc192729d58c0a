/*
 * Cuts text into lines and lines into comma-separated fields without copying: the results are
 * views into the caller's buffer, which must outlive them. LineCursor moves one offset forward and
 * counts the lines it hands out, while SplitFields works on a single line and keeps no state.
 */
#include "weather/text_lines.hpp"

namespace barnvent {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Only blanks dropped from the front move the column, so it stays at the first character kept.
std::string_view Trim(std::string_view text, int& column) {
  while (!text.empty() && IsBlank(text.front())) {
    text.remove_prefix(1);
    ++column;
  }
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

LineCursor::LineCursor(std::string_view text) : text_(text) {
  if (text_.starts_with(kByteOrderMark)) pos_ = kByteOrderMark.size();
}

bool LineCursor::Next(std::string_view& line) {
  // A line end that closes the text starts no further line: "a\n" gives one line.
  if (pos_ >= text_.size()) return false;
  const std::size_t end = text_.find('\n', pos_);
  const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
  line = text_.substr(pos_, stop - pos_);
  if (line.ends_with('\r')) line.remove_suffix(1);
  pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  ++number_;
  return true;
}

bool LineCursor::OnlyEmptyLinesLeft() const {
  // Does not move the cursor. A line of spaces or tabs counts as content.
  return text_.find_first_not_of("\r\n", pos_) == std::string_view::npos;
}

std::vector<Field> SplitFields(std::string_view line) {
  std::vector<Field> fields;
  std::size_t pos = 0;
  for (;;) {
    // Blanks before a quote do not make it an unquoted field.
    std::size_t start = pos;
    while (start < line.size() && IsBlank(line[start])) ++start;
    if (start < line.size() && line[start] == '"') {
      const std::size_t close = line.find('"', start + 1);
      // A quote that is never closed takes the rest of the line.
      const std::size_t text_end = close == std::string_view::npos ? line.size() : close;
      // start is the 0-based place of the quote: one step passes it, another makes the column
      // 1-based.
      fields.push_back({line.substr(start + 1, text_end - start - 1), static_cast<int>(start) + 2});
      // Text between the closing quote and the next comma is dropped.
      const std::size_t comma = line.find(',', text_end);
      if (comma == std::string_view::npos) return fields;
      pos = comma + 1;
      continue;
    }
    // After a trailing comma this finds none and adds a last empty field, so "1,2," gives three.
    const std::size_t comma = line.find(',', pos);
    const std::size_t end = comma == std::string_view::npos ? line.size() : comma;
    int column = static_cast<int>(pos) + 1;
    const std::string_view text = Trim(line.substr(pos, end - pos), column);
    fields.push_back({text, column});
    if (comma == std::string_view::npos) return fields;
    pos = comma + 1;
  }
}

}  // namespace barnvent
