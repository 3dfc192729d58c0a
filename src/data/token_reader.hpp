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
#include <string>

namespace barnvent {

class TokenReader {
 public:
  // `bytes` is the whole file; `file_name` names it in a failure.
  TokenReader(std::string bytes, std::string file_name);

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
  bool AtLineEnd() const;
  // REQUIRES: AtLineEnd(). Steps over one line end (CR LF counts as one).
  void PassLineEnd();

  std::string bytes_;
  std::string file_name_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

}  // namespace barnvent

#endif  // BARNVENT_DATA_TOKEN_READER_HPP_
