// Numbers compared as the decimal text writes them.
#include "weather/decimal_number.hpp"

#include <gtest/gtest.h>

#include <compare>

namespace barnvent {
namespace {

struct CompareCase {
  const char* a;
  const char* b;
  int expected;  // sign of a - b
};

// Several pairs would be lost in doubles: 0.1 and 0.10000000000000001 read as the same double, and
// an exponent of 999999999999 would overflow, or reach zero when negative. Here they must still be
// told apart, while spellings such as 10 and 1e1, or 0.0 and -0, are equal.
const CompareCase kCompareCases[] = {
    {"-5.0", "-5", 0},
    {"-5.00", "-5", 0},
    {"-4.99", "-5", 1},
    {"-5.01", "-5", -1},
    {"0.0", "-0", 0},
    {"+0", "0.000", 0},
    {"10", "1e1", 0},
    {"0.25E+2", "25", 0},
    {"2500e-2", "25", 0},
    {"0.1", "0.10000000000000001", -1},
    {"10.05", "10.049999999999999", 1},
    {"99.9", "99.90", 0},
    {"100", "99.9", 1},
    {"-90", "-90.0001", 1},
    {"70.000001", "70", 1},
    {"007.50", "7.5", 0},
    {"-12.5", "-3", -1},
    {"3", "-12.5", 1},
    {"1e999999999999", "70", 1},
    {"1e-999999999999", "0", 1},
    {"-1e-999999999999", "0", -1},
};

TEST(DecimalNumber, ComparesTheWrittenValuesExactly) {
  for (const CompareCase& c : kCompareCases) {
    const auto a = DecimalNumber::Parse(c.a);
    const auto b = DecimalNumber::Parse(c.b);
    // Both texts must parse before the optionals are dereferenced.
    ASSERT_TRUE(a && b) << "case " << c.a << " vs " << c.b;
    const std::strong_ordering order = *a <=> *b;
    const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
    EXPECT_EQ(sign, c.expected) << "case " << c.a << " vs " << c.b;
    // Equality is checked next to the ordering, so that the two operators cannot disagree.
    EXPECT_EQ(*a == *b, c.expected == 0) << "case " << c.a << " vs " << c.b;
  }
}

TEST(DecimalNumber, RefusesTextThatIsNotOneNumber) {
  // The whole text must be the number; blanks at either end are not trimmed.
  for (const char* text : {"", "-", "+", ".5", "5.", "5.e1", "1e", "1e+", "--1", "1 ", " 1", "1,5",
                           "abc", "1.2.3", "0x10", "nan", "inf", "1e5x"}) {
    EXPECT_FALSE(DecimalNumber::Parse(text).has_value()) << "case \"" << text << "\"";
  }
}

// A bound of Bin_Temp.Dat is read as a double; it must compare as the
// decimal it was written as, not as the binary value nearest to it.
TEST(DecimalNumber, BoundFromADoubleIsItsShortestDecimal) {
  struct Case {
    double bound;
    const char* equal;
    const char* above;
  } const kCases[] = {
      {-5.0, "-5.0", "-4.9999999999"},
      {2.3, "2.30", "2.3000000000000001"},
      {0.1, "0.1", "0.10000000000000001"},
      {-25.0, "-25", "-24.99"},
      {1e20, "100000000000000000000", "100000000000000000000.1"},
  };
  // The double 2.3 is stored slightly below 2.3. Taken at that exact value, the bound would be
  // less than the written "2.30" instead of equal to it.
  for (const auto& c : kCases) {
    const DecimalNumber bound = DecimalNumber::FromDouble(c.bound);
    EXPECT_EQ(bound, *DecimalNumber::Parse(c.equal)) << "case " << c.equal;
    EXPECT_LT(bound, *DecimalNumber::Parse(c.above)) << "case " << c.above;
  }
}

}  // namespace
}  // namespace barnvent
