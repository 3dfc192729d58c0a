#include "fans/csv_reader.hpp"

#include <algorithm>
#include <cstddef>

#include "fans/fan_data_error.hpp"
#include "fans/utf8_text.hpp"

namespace barnvent {
namespace {

// Walks the text byte by byte, keeping the line and column of the next one.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(std::size_t ahead = 0) const {
    return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0';
  }
  bool AtLineEnd() const { return !AtEnd() && (Peek() == '\n' || Peek() == '\r'); }
  int line() const { return line_; }
  int column() const { return column_; }

  // Steps over one byte; a line end (CR LF as one) is taken whole and
  // appended to `out` as it stands, when given.
  void Advance(std::string* out = nullptr) {
    if (AtLineEnd()) {
      const std::size_t length = Peek() == '\r' && Peek(1) == '\n' ? 2 : 1;
      if (out != nullptr) out->append(text_.substr(pos_, length));
      pos_ += length;
      ++line_;
      column_ = 1;
      return;
    }
    const auto byte = static_cast<unsigned char>(Peek());
    if (out != nullptr) out->push_back(Peek());
    ++pos_;
    if ((byte & 0xC0) != 0x80) ++column_;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Reads one field from the cursor, which stands at its first character, and
// leaves the cursor on the comma, line end or end of text after it.
CsvField ReadField(Cursor& in, const std::string& file) {
  CsvField field;
  field.line = in.line();
  field.column = in.column();
  if (in.Peek() != '"' || in.AtEnd()) {
    while (!in.AtEnd() && !in.AtLineEnd() && in.Peek() != ',') in.Advance(&field.text);
    return field;
  }
  in.Advance();
  for (;;) {
    if (in.AtEnd()) {
      throw FanDataError(file, field.line, field.column,
                         "the quoted field that starts here is not closed");
    }
    if (in.Peek() == '"') {
      if (in.Peek(1) != '"') break;
      field.text.push_back('"');
      in.Advance();
      in.Advance();
    } else {
      in.Advance(&field.text);
    }
  }
  in.Advance();
  if (!in.AtEnd() && !in.AtLineEnd() && in.Peek() != ',') {
    throw FanDataError(file, in.line(), in.column(),
                       "text after the closing quote of a field; a quote inside a quoted field "
                       "is written twice (\"\")");
  }
  return field;
}

}  // namespace

std::vector<CsvRecord> ReadCsv(std::string_view bytes, const std::string& file) {
  RequireUtf8(bytes, file);
  Cursor in(WithoutByteOrderMark(bytes));
  std::vector<CsvRecord> records;
  while (!in.AtEnd()) {
    CsvRecord record;
    record.line = in.line();
    for (;;) {
      record.fields.push_back(ReadField(in, file));
      if (in.Peek() != ',' || in.AtEnd()) break;
      in.Advance();
    }
    record.end_line = in.line();
    record.end_column = in.column();
    if (in.AtLineEnd()) in.Advance();
    const bool blank = std::all_of(record.fields.begin(), record.fields.end(),
                                   [](const CsvField& f) { return IsBlank(f.text); });
    if (!blank) records.push_back(std::move(record));
  }
  return records;
}

}  // namespace barnvent
