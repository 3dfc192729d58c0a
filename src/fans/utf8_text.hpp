// The text files of the fan catalogue (fan tables, the names file) are UTF-8.
// These helpers check that, step over a byte order mark and turn a byte
// offset into the line and column a message names.
#ifndef BARNVENT_FANS_UTF8_TEXT_HPP_
#define BARNVENT_FANS_UTF8_TEXT_HPP_

#include <cstddef>
#include <string>
#include <string_view>

namespace barnvent {

// `text` without a leading UTF-8 byte order mark (EF BB BF), if it has one.
std::string_view WithoutByteOrderMark(std::string_view text);

// A place in a text: line and column from 1. Lines end with LF, CR LF or a CR
// alone; a column counts characters, not bytes.
struct TextPosition {
  int line = 1;
  int column = 1;
};

// The place of byte `offset` of `text`.
// REQUIRES: offset <= text.size(); the text before it is UTF-8.
TextPosition PositionOf(std::string_view text, std::size_t offset);

// Throws FanDataError naming `file` when `text` (after any byte order mark)
// is not well-formed UTF-8: UTF-16 and UTF-32 text is refused by its byte
// order mark, any other text at the first byte that breaks UTF-8 (as in a
// table saved in a one-byte code page), with its line and column.
void RequireUtf8(std::string_view text, const std::string& file);

}  // namespace barnvent

#endif  // BARNVENT_FANS_UTF8_TEXT_HPP_
