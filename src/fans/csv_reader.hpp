// Comma-separated tables as spreadsheets and test laboratories write them:
// fields parted by commas, records by line ends (CR LF, LF, or a CR alone); a
// field in double quotes may hold commas, line ends and doubled quotes ("")
// standing for one quote. A quote inside a field that does not start with
// one is an ordinary character.
#ifndef BARNVENT_FANS_CSV_READER_HPP_
#define BARNVENT_FANS_CSV_READER_HPP_

#include <string>
#include <string_view>
#include <vector>

namespace barnvent {

struct CsvField {
  std::string text;  // without its quotes, "" read as "
  int line = 1;      // where the field starts (its opening quote when quoted)
  int column = 1;
};

struct CsvRecord {
  std::vector<CsvField> fields;  // at least one
  int line = 1;                  // the line the record starts on
  int end_line = 1;              // just past its last character
  int end_column = 1;
};

// The records of `bytes`, the whole file named `file`. A leading byte order
// mark is skipped; records whose fields are all empty or blank (empty lines,
// a row of commas) are left out; a last line end adds no record.
// Throws FanDataError naming `file`: the text is not UTF-8 (utf8_text.hpp),
// a quoted field is not closed, or a closing quote is followed by anything
// but a comma or a line end.
std::vector<CsvRecord> ReadCsv(std::string_view bytes, const std::string& file);

}  // namespace barnvent

#endif  // BARNVENT_FANS_CSV_READER_HPP_
