/*
 * Checks the reading of a single number from a token. ParseReal and ParseInteger must use the
 * whole token and return an empty optional when it does not fit their rules. The tables hold the
 * rules for form and for size, and the cases at the limits of a double run twice, the second time
 * under a locale with a decimal comma.
 */
#include "text/number_token.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace barnvent {
namespace {

struct RealCase {
  const char* token;
  bool valid;
  double value;
};

// A point needs a digit on both sides and an exponent needs at least one. "0x10", "inf", "nan",
// ".5" and " 1" are all forms that strtod would take, so they have to be refused separately.
constexpr RealCase kRealCases[] = {
    {"12", true, 12.0},    {"-3.5", true, -3.5},   {"2.5E3", true, 2500.0}, {"1e-2", true, 0.01},
    {"+7", true, 7.0},     {"5.0", true, 5.0},     {"0.5", true, 0.5},      {"1E+2", true, 100.0},
    {"1e-400", true, 0.0}, {"5.", false, 0},       {".5", false, 0},        {"1,5", false, 0},
    {"1e999", false, 0},   {"abc", false, 0},      {"", false, 0},          {"-", false, 0},
    {"1e", false, 0},      {"1e+", false, 0},      {"0x10", false, 0},      {"1.5.2", false, 0},
    {"12a", false, 0},     {"--1", false, 0},      {"inf", false, 0},       {"nan", false, 0},
    {"1.e5", false, 0},    {" 1", false, 0},       {"+", false, 0},         {"+-1", false, 0},
    {"-.5", false, 0},     {"1e5.5", false, 0},    {"1e2e3", false, 0},     {"00.50", true, 0.5},
    {"1E-05", true, 1e-5}, {"-007.5", true, -7.5}, {"1.8e308", false, 0},   {"-1e999", false, 0},
};

struct RangeCase {
  const char* token;
  bool valid;
  double value;  // the sign of a zero counts
};

// Values beyond the range of a double: too small is zero, too large is not a
// number, however the digits and the exponent share the magnitude.
constexpr RangeCase kRangeCases[] = {
    {"1.5e-400", true, 0.0},
    {"-2.5e-400", true, -0.0},
    {"123e-330", true, 0.0},
    {"0.0001e-320", true, 0.0},
    {"0.1e-323", true, 0.0},
    {"1e-99999999999999999999", true, 0.0},
    {"25e-325", true, 4.9406564584124654e-324},
    {"0.001e311", true, 1e308},
    {"1000e306", false, 0},
    {"0.01e311", false, 0},
    {"-123456e304", false, 0},
    {"1e99999999999999999999", false, 0},
};

void ExpectRangeCases() {
  // The exponent alone does not decide the range: 0.001e311 is 1e308 and fits, 0.01e311 is 1e309
  // and does not. 25e-325 is just over half the smallest double, so it rounds up to that instead
  // of to zero.
  for (const RangeCase& c : kRangeCases) {
    const auto parsed = ParseReal(c.token);
    EXPECT_EQ(parsed.has_value(), c.valid) << "case '" << c.token << "'";
    if (c.valid && parsed) {
      EXPECT_EQ(*parsed, c.value) << "case '" << c.token << "'";
      // Equality treats 0.0 and -0.0 as the same, so the sign is compared on its own.
      EXPECT_EQ(std::signbit(*parsed), std::signbit(c.value)) << "case '" << c.token << "'";
    }
  }
}

TEST(NumberToken, ValuesBeyondTheRangeOfADouble) { ExpectRangeCases(); }

// The C library reads numbers with the locale's decimal mark; a token's point
// is a point whatever the locale says.
TEST(NumberToken, ValuesBeyondTheRangeDoNotDependOnTheLocale) {
  // Copied into a string because a later setlocale call may overwrite the text behind the returned
  // pointer.
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  const char* comma_locale = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    // A successful call has already switched the locale, so the loop must stop there; a failed one
    // leaves it unchanged, and the skip below has nothing to restore.
    if (std::setlocale(LC_NUMERIC, name) != nullptr) {
      comma_locale = name;
      break;
    }
  }
  if (comma_locale == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ExpectRangeCases();
  // The checks above do not end the test when they fail, so the old locale is put back for the
  // tests that follow.
  std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(NumberToken, RealTokenRules) {
  for (const RealCase& c : kRealCases) {
    const auto parsed = ParseReal(c.token);
    EXPECT_EQ(parsed.has_value(), c.valid) << "case '" << c.token << "'";
    if (c.valid && parsed) {
      EXPECT_DOUBLE_EQ(*parsed, c.value) << "case '" << c.token << "'";
    }
  }
}

struct IntegerCase {
  const char* token;
  bool valid;
  int value;
};

// The accepted range is that of a 16-bit signed integer. A point or an exponent is refused even
// when the value is whole, and a number too long for 64 bits must be refused rather than wrap
// round.
constexpr IntegerCase kIntegerCases[] = {
    {"0", true, 0},
    {"-32768", true, -32768},
    {"32767", true, 32767},
    {"+5", true, 5},
    {"007", true, 7},
    {"32768", false, 0},
    {"-32769", false, 0},
    {"40000", false, 0},
    {"1.0", false, 0},
    {"1e2", false, 0},
    {"", false, 0},
    {"-", false, 0},
    {"99999999999999999999", false, 0},
};

TEST(NumberToken, IntegerTokenRules) {
  for (const IntegerCase& c : kIntegerCases) {
    const auto parsed = ParseInteger(c.token);
    EXPECT_EQ(parsed.has_value(), c.valid) << "case '" << c.token << "'";
    if (c.valid && parsed) {
      EXPECT_EQ(*parsed, c.value) << "case '" << c.token << "'";
    }
  }
}

}  // namespace
}  // namespace barnvent
