/*
 * Cuts numbers out of a buffer that grows on demand. Has calls refill_ until the wanted position
 * is covered or the file ends. pos_ marks how far reading has come, and line_ counts the line ends
 * passed, for use in error messages.
 */
#include "data/token_reader.hpp"

#include <optional>
#include <string_view>

#include "data/runtime_error.hpp"
#include "text/number_token.hpp"

namespace barnvent {
namespace {

// Passed bytes are dropped once there are this many of them.
constexpr std::size_t kDropAfter = 64 * 1024;

}  // namespace

TokenReader::TokenReader(std::string bytes, std::string file_name, Refill refill)
    : bytes_(std::move(bytes)), refill_(std::move(refill)), file_name_(std::move(file_name)) {}

bool TokenReader::Has(std::size_t at) {
  while (at >= bytes_.size()) {
    if (!refill_ || !refill_(bytes_)) {
      // Clearing it ensures that refill is not called again after reporting the end.
      refill_ = nullptr;
      return false;
    }
  }
  return true;
}

bool TokenReader::AtLineEnd() {
  return Has(pos_) && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

void TokenReader::PassLineEnd() {
  // Has(pos_ + 1) may fetch a block, so a CR LF split between two blocks still counts as one line
  // end.
  if (bytes_[pos_] == '\r' && Has(pos_ + 1) && bytes_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

void TokenReader::DropPassedBytes() {
  // erase moves the remaining bytes down, so waiting for 64 KiB avoids that cost at each byte.
  if (pos_ < kDropAfter) return;
  bytes_.erase(0, pos_);
  pos_ = 0;
}

double TokenReader::ReadNumber() {
  while (Has(pos_) && IsTokenSeparator(bytes_[pos_])) {
    if (AtLineEnd()) {
      PassLineEnd();
    } else {
      ++pos_;
    }
    DropPassedBytes();
  }
  if (!Has(pos_)) return 0.0;
  const std::size_t start = pos_;
  while (Has(pos_) && !IsTokenSeparator(bytes_[pos_])) ++pos_;
  const std::optional<double> value =
      ParseReal(std::string_view(bytes_).substr(start, pos_ - start));
  if (!value) {
    throw RuntimeError(kInvalidNumber, file_name_ + " line " + std::to_string(line_));
  }
  return *value;
}

void TokenReader::SkipToNextLine() {
  while (Has(pos_) && !AtLineEnd()) {
    ++pos_;
    DropPassedBytes();
  }
  if (AtLineEnd()) PassLineEnd();
}

}  // namespace barnvent
