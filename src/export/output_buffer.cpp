/*
 * Gathers text and numbers in one block and passes it to the stream when the next piece would not
 * fit. Every write asks Room for space, fills it and then advances `used_`. After a stream
 * failure, writes still run but their bytes are dropped.
 */
#include "export/output_buffer.hpp"

#include <charconv>
#include <cstring>

namespace barnvent {

OutputBuffer::OutputBuffer(std::ostream& out)
    : out_(out), block_(std::make_unique<char[]>(kBlock)) {}

// `size` must not exceed kBlock. The pointer holds only until the next call, and `used_` is left
// for the caller to advance.
char* OutputBuffer::Room(std::size_t size) {
  if (used_ + size > kBlock) {
    if (ok_) {
      out_.write(block_.get(), static_cast<std::streamsize>(used_));
      ok_ = static_cast<bool>(out_);
    }
    used_ = 0;
  }
  return block_.get() + used_;
}

void OutputBuffer::Text(std::string_view text) {
  // An empty field's view may hold no pointer at all, which memcpy must not
  // be given even for no bytes.
  if (text.empty()) return;
  // Room cannot grant more than a block, so longer text goes in block-sized pieces.
  while (text.size() > kBlock) {
    Text(text.substr(0, kBlock));
    text.remove_prefix(kBlock);
  }
  char* to = Room(text.size());
  std::memcpy(to, text.data(), text.size());
  used_ += text.size();
}

void OutputBuffer::Char(char c) {
  *Room(1) = c;
  ++used_;
}

void OutputBuffer::Number(double value) {
  // 24 characters hold the longest shortest form of a double.
  constexpr std::size_t kLongest = 32;
  // Reserves the worst case, then counts only the characters written.
  char* to = Room(kLongest);
  const std::to_chars_result result = std::to_chars(to, to + kLongest, value);
  used_ += static_cast<std::size_t>(result.ptr - to);
}

void OutputBuffer::Integer(long long value) {
  constexpr std::size_t kLongest = 24;
  char* to = Room(kLongest);
  const std::to_chars_result result = std::to_chars(to, to + kLongest, value);
  used_ += static_cast<std::size_t>(result.ptr - to);
}

void OutputBuffer::CsvField(std::string_view text) {
  const bool quote = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                     (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quote) {
    Text(text);
    return;
  }
  Char('"');
  for (const char c : text) {
    // A quote inside is doubled: a"b becomes "a""b".
    if (c == '"') Char('"');
    Char(c);
  }
  Char('"');
}

bool OutputBuffer::Flush() {
  if (ok_ && used_ > 0) out_.write(block_.get(), static_cast<std::streamsize>(used_));
  used_ = 0;
  if (ok_) out_.flush();
  // Once false, `ok_` stays false, even if the stream's state is cleared later.
  ok_ = ok_ && static_cast<bool>(out_);
  return ok_;
}

}  // namespace barnvent
