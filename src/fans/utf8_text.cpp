/*
 * Decides whether bytes are UTF-8 and works out where a fault lies. RequireUtf8 first looks for
 * the marks of other encodings, then steps through the text one sequence at a time; at the first
 * bad one, PositionOf turns the offset into a line and column. That offset counts from after the
 * byte order mark, so PositionOf must get the same shortened text.
 */
#include "fans/utf8_text.hpp"

#include <cstdio>
#include <optional>

#include "fans/fan_data_error.hpp"

namespace barnvent {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `pos`, or nothing. Overlong
// forms, UTF-16 surrogates and values beyond U+10FFFF are not well-formed.
std::optional<std::size_t> SequenceLength(std::string_view text, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // Only the second byte has a narrower range, and only after some leads: E0 80 would begin an
  // overlong form, ED A0 a surrogate and F4 90 a value beyond U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 could only start overlong forms, so they are left to the refusal below.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return std::nullopt;
  }
  // Must come before byte(1), which would read past the end of a sequence that is cut off.
  if (pos + length > text.size()) return std::nullopt;
  if (byte(1) < low || byte(1) > high) return std::nullopt;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return std::nullopt;
  }
  return length;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  if (StartsWith(text, kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
  return text;
}

TextPosition PositionOf(std::string_view text, std::size_t offset) {
  TextPosition position;
  for (std::size_t i = 0; i < offset; ++i) {
    const char c = text[i];
    if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
      ++position.line;
      position.column = 1;
    } else if (c != '\r' && !IsContinuation(static_cast<unsigned char>(c))) {
      ++position.column;
    }
  }
  return position;
}

void RequireUtf8(std::string_view text, const std::string& file) {
  // UTF-32 little-endian starts with the UTF-16 mark, so it is looked for first.
  if (StartsWith(text, std::string_view("\xFF\xFE\0\0", 4)) ||
      StartsWith(text, std::string_view("\0\0\xFE\xFF", 4))) {
    throw FanDataError(file, 1, 1, "the file is UTF-32 text; save it as UTF-8");
  }
  if (StartsWith(text, "\xFF\xFE") || StartsWith(text, "\xFE\xFF")) {
    throw FanDataError(file, 1, 1, "the file is UTF-16 text; save it as UTF-8");
  }
  const std::string_view body = WithoutByteOrderMark(text);
  for (std::size_t pos = 0; pos < body.size();) {
    const std::optional<std::size_t> length = SequenceLength(body, pos);
    if (!length) {
      const TextPosition at = PositionOf(body, pos);
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(body[pos]));
      throw FanDataError(file, at.line, at.column,
                         std::string("not UTF-8 text (byte ") + hex + "); save the file as UTF-8");
    }
    pos += *length;
  }
}

}  // namespace barnvent
