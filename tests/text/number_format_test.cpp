/*
 * Checks the writing of numbers as fixed-width text. FormatReal rounds to the given decimals,
 * FormatInteger writes whole numbers and PadLeft handles ready text; each fills with blanks on the
 * left, and the width is a minimum that never cuts the text.
 */
#include "text/number_format.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace barnvent {
namespace {

struct RealCase {
  const char* name;
  double value;
  int width;
  int decimals;
  const char* expected;
};

constexpr RealCase kRealCases[] = {
    {"exact tie rounds away from zero", 0.125, 0, 2, "0.13"},
    {"negative tie rounds away from zero", -0.125, 0, 2, "-0.13"},
    {"whole tie", 2.5, 0, 0, "3"},
    {"whole tie just above one half", 0.5, 4, 0, "   1"},
    {"double below the half", 2.675, 0, 2, "2.67"},
    {"no point with no decimals", 730.0, 5, 0, "  730"},
    {"fan field", 2.5, 8, 2, "    2.50"},
    {"negative fan field", -1.25, 8, 2, "   -1.25"},
    {"carry into a new digit", 9.995, 5, 2, " 9.99"},  // 9.995 lies below the half
    {"carry through nines", 99.9996, 7, 3, "100.000"},
    {"widens when needed", 123456.789, 8, 2, "123456.79"},
    {"zero", 0.0, 6, 2, "  0.00"},
    {"negative zero shows no sign", -0.0, 6, 2, "  0.00"},
    {"small negative keeps its sign", -0.001, 6, 2, " -0.00"},
    {"six decimals", 0.05, 8, 6, "0.050000"},
    {"large value", 1e20, 0, 1, "100000000000000000000.0"},
    {"double just above the half rounds up", 0.005, 0, 2, "0.01"},
    {"double just below the half rounds down", 1.005, 0, 2, "1.00"},
    {"negative whole tie", -0.5, 5, 0, "   -1"},
    {"tie in the hours field", 1307.5, 5, 0, " 1308"},
};

TEST(NumberFormat, RealFollowsTheFixedFormat) {
  for (const RealCase& c : kRealCases) {
    EXPECT_EQ(FormatReal(c.value, c.width, c.decimals), c.expected) << "case " << c.name;
  }
}

TEST(NumberFormat, LargestDoubleIsWrittenInFull) {
  const std::string text = FormatReal(std::numeric_limits<double>::max(), 0, 2);
  // The largest double, about 1.8e308, has 309 digits before the point; the point and two decimals
  // add 3.
  EXPECT_EQ(text.size(), 309u + 3u);
  EXPECT_EQ(text.substr(0, 5), "17976");
  EXPECT_EQ(text.substr(text.size() - 3), ".00");
}

TEST(NumberFormat, IntegerAndTextArePaddedOnTheLeft) {
  EXPECT_EQ(FormatInteger(3, 8), "       3");
  // The minus sign counts towards the width.
  EXPECT_EQ(FormatInteger(-12, 3), "-12");
  EXPECT_EQ(FormatInteger(12345, 3), "12345");
  EXPECT_EQ(PadLeft("a", 10), "         a");
  EXPECT_EQ(PadLeft("abc", 2), "abc");
}

}  // namespace
}  // namespace barnvent
