// Text inside HTML and SVG markup.
#ifndef BARNVENT_EXPORT_HTML_TEXT_HPP_
#define BARNVENT_EXPORT_HTML_TEXT_HPP_

#include <string>
#include <string_view>

namespace barnvent {

// `text` with &, <, >, " and ' written as character references, so that it
// reads as the same text in element content and in quoted attribute values
// and can never open a tag, close an attribute or start an entity. Bytes
// that are not valid UTF-8, and control characters other than tab and line
// ends, become U+FFFD, so that the page stays valid.
std::string EscapeHtml(std::string_view text);

// `text` with every byte that is not part of valid UTF-8 replaced by U+FFFD
// and everything else as it is.
std::string ValidUtf8(std::string_view text);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_HTML_TEXT_HPP_
