/*
 * Runs EscapeHtml over a table of inputs and compares the bytes it returns, covering HTML markup,
 * UTF-8 passed through as it stands and bytes replaced by U+FFFD.
 */
#include "export/html_text.hpp"

#include <gtest/gtest.h>

namespace barnvent {
namespace {

TEST(EscapeHtml, MarkupCharactersAndBadBytesCannotEscapeTheirPlace) {
  struct Case {
    const char* name;
    // A std::string, since one case holds a NUL byte that would end a C string.
    std::string text;
    // A byte that fits no valid UTF-8 sequence becomes one U+FFFD (EF BF BD) by itself: the
    // cut-off E2 82 gives two, the encoded surrogate ED A0 80 three.
    std::string escaped;
  } const kCases[] = {
      {"plain", "South Bend IN", "South Bend IN"},
      {"tag", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"ampersand", "R&D barn", "R&amp;D barn"},
      {"entity text", "&lt;", "&amp;lt;"},
      {"attribute quotes", "a\"b'c", "a&quot;b&#39;c"},
      {"degree sign kept",
       "\xC2\xB0"
       "C",
       "\xC2\xB0"
       "C"},
      {"four bytes kept", "\xF0\x9F\x90\x84", "\xF0\x9F\x90\x84"},
      {"lone continuation", "a\x80z", "a\xEF\xBF\xBDz"},
      {"truncated sequence", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"control character", std::string("a\0b", 3) + "\x1B",
       "a\xEF\xBF\xBD"
       "b\xEF\xBF\xBD"},
      {"tab and line ends kept", "a\tb\r\nc", "a\tb\r\nc"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(EscapeHtml(c.text), c.escaped) << "case " << c.name;
  }
}

}  // namespace
}  // namespace barnvent
