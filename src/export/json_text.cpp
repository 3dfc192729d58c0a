/*
 * Turns text into a quoted JSON string by first repairing its UTF-8 and then escaping it byte by
 * byte.
 */
#include "export/json_text.hpp"

#include <array>

#include "export/html_text.hpp"

namespace barnvent {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
  const std::string checked = ValidUtf8(text);
  // Bytes of multi-byte characters are all 0x80 or above, so they match no escape and are copied
  // whole.
  for (const char c : checked) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0Fu];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

}  // namespace barnvent
