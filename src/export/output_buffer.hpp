// Buffered output for long runs of rows: text and numbers are gathered in a
// fixed block of memory and handed to the stream a block at a time, so that
// writing a row costs a few copies and no stream formatting.
#ifndef BARNVENT_EXPORT_OUTPUT_BUFFER_HPP_
#define BARNVENT_EXPORT_OUTPUT_BUFFER_HPP_

#include <cstddef>
#include <memory>
#include <ostream>
#include <string_view>

namespace barnvent {

class OutputBuffer {
 public:
  // `out` must outlive the buffer. Nothing reaches it before Flush or a full
  // block.
  explicit OutputBuffer(std::ostream& out);
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  // Does not flush: a caller that wants the rest written calls Flush and
  // learns whether it was.
  ~OutputBuffer() = default;

  void Text(std::string_view text);
  void Char(char c);
  // The shortest form that reads back to the same double (std::to_chars),
  // "nan", "inf" or "-inf" for those.
  void Number(double value);
  void Integer(long long value);
  // `text` as one CSV field: as it is, or in double quotes with inner quotes
  // doubled when it holds a comma, a quote, a line end or leading or
  // trailing blanks.
  void CsvField(std::string_view text);

  // Writes what is gathered and flushes the stream. Returns false, now and
  // from then on, once the stream has failed (a closed pipe, a full disk).
  bool Flush();
  bool ok() const { return ok_; }

 private:
  // Makes room for `size` more bytes, writing the block out if need be.
  char* Room(std::size_t size);

  static constexpr std::size_t kBlock = 1 << 16;
  std::ostream& out_;
  std::unique_ptr<char[]> block_;
  std::size_t used_ = 0;
  bool ok_ = true;
};

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_OUTPUT_BUFFER_HPP_
