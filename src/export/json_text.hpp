// Text as a JSON string, for writers that stream JSON by hand.
#ifndef BARNVENT_EXPORT_JSON_TEXT_HPP_
#define BARNVENT_EXPORT_JSON_TEXT_HPP_

#include <string>
#include <string_view>

namespace barnvent {

// `text` as a quoted JSON string: quote, backslash and control characters
// escaped, bytes that are not valid UTF-8 written as U+FFFD, so that the
// result always parses.
std::string JsonString(std::string_view text);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_JSON_TEXT_HPP_
