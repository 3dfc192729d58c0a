// Screen assertions and dumps: text and colours at the cells a screen is
// defined to use, with the whole screen printed when a check fails.
#ifndef BARNVENT_TESTS_SUPPORT_SCREEN_ASSERT_HPP_
#define BARNVENT_TESTS_SUPPORT_SCREEN_ASSERT_HPP_

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/screen.hpp"

namespace barnvent::testing {

// The 25 rows of text, then the 25 rows of colours as hex digits (text colour
// over background), for failure messages and golden files.
std::string DumpText(const Screen& screen);
std::string DumpColours(const Screen& screen);

// Checks that screen row `row` shows `text` (UTF-8) from column `col`, and,
// when fg/bg are 0..15, that every cell of it has those colours.
::testing::AssertionResult TextAt(const Screen& screen, int col, int row, std::string_view text,
                                  int fg = -1, int bg = -1);

// Checks that columns col..col+length-1 of `row` are blank.
::testing::AssertionResult BlankAt(const Screen& screen, int col, int row, int length);

// Compares the screen's text with a golden file of 25 rows under tests/golden.
::testing::AssertionResult MatchesGolden(const Screen& screen, const std::string& name);

}  // namespace barnvent::testing

#define EXPECT_TEXT(screen, col, row, ...) \
  EXPECT_TRUE(::barnvent::testing::TextAt((screen), (col), (row), __VA_ARGS__))

#endif  // BARNVENT_TESTS_SUPPORT_SCREEN_ASSERT_HPP_
