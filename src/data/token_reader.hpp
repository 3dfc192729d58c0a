// The reading rules of the data files, over the bytes of one file.
//
// Numbers are tokens separated by any characters of code 32 or less; each
// token must be a valid real (text/number_token.hpp). A line ends with CR LF,
// with CR alone or with LF alone. A record is read as a run of ReadNumber
// calls, wherever the line ends fall, followed by SkipToNextLine when the
// rest of the line holding its last number is to be ignored.
#ifndef BARNVENT_DATA_TOKEN_READER_HPP_
#define BARNVENT_DATA_TOKEN_READER_HPP_

#include <cstddef>
#include <functional>
#include <string>

namespace barnvent {

class TokenReader {
 public:
  // Appends more of the file to its argument; false at the end of the file.
  using Refill = std::function<bool(std::string&)>;

  // `bytes` is the file, or its beginning when `refill` gives the rest as it
  // is needed: the reader asks for more only when it must look past what it
  // has, so that the rest of a file after its last record is never read.
  // `file_name` names the file in a failure.
  TokenReader(std::string bytes, std::string file_name, Refill refill = {});

  // The next number of the file; 0, without a message, once the file has
  // ended. Throws RuntimeError(kInvalidNumber, "<file name> line <n>") for a
  // token that is not a valid number, n being the 1-based line it stands on.
  double ReadNumber();

  // Skips the rest of the current line and its line end, so that the next
  // number is read from the following line on. Nothing happens at the end of
  // the file.
  void SkipToNextLine();

  // The 1-based number of the line the reader stands on.
  int line() const { return line_; }

 private:
  // Whether the file has a byte at `at`, getting more of it as needed.
  bool Has(std::size_t at);
  bool AtLineEnd();
  // REQUIRES: AtLineEnd(). Steps over one line end (CR LF counts as one).
  void PassLineEnd();
  // Drops the bytes already passed, so that a long file is held one block
  // at a time. REQUIRES: no token is being read.
  void DropPassedBytes();

  std::string bytes_;
  Refill refill_;
  std::string file_name_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace barnvent

#endif  // BARNVENT_DATA_TOKEN_READER_HPP_
