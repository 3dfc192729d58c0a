#include "data/token_reader.hpp"

#include <optional>
#include <string_view>

#include "data/runtime_error.hpp"
#include "text/number_token.hpp"

namespace barnvent {

TokenReader::TokenReader(std::string bytes, std::string file_name)
    : bytes_(std::move(bytes)), file_name_(std::move(file_name)) {}

bool TokenReader::AtLineEnd() const {
  return pos_ < bytes_.size() && (bytes_[pos_] == '\r' || bytes_[pos_] == '\n');
}

void TokenReader::PassLineEnd() {
  if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
  ++pos_;
  ++line_;
}

double TokenReader::ReadNumber() {
  while (pos_ < bytes_.size() && IsTokenSeparator(bytes_[pos_])) {
    if (AtLineEnd()) {
      PassLineEnd();
    } else {
      ++pos_;
    }
  }
  if (pos_ == bytes_.size()) return 0.0;
  const std::size_t start = pos_;
  while (pos_ < bytes_.size() && !IsTokenSeparator(bytes_[pos_])) ++pos_;
  const std::optional<double> value =
      ParseReal(std::string_view(bytes_).substr(start, pos_ - start));
  if (!value) {
    throw RuntimeError(kInvalidNumber, file_name_ + " line " + std::to_string(line_));
  }
  return *value;
}

void TokenReader::SkipToNextLine() {
  while (pos_ < bytes_.size() && !AtLineEnd()) ++pos_;
  if (AtLineEnd()) PassLineEnd();
}

}  // namespace barnvent
