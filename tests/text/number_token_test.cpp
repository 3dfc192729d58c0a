#include "text/number_token.hpp"

#include <gtest/gtest.h>

namespace barnvent {
namespace {

struct RealCase {
  const char* token;
  bool valid;
  double value;
};

constexpr RealCase kRealCases[] = {
    {"12", true, 12.0},      {"-3.5", true, -3.5},   {"2.5E3", true, 2500.0},
    {"1e-2", true, 0.01},    {"+7", true, 7.0},      {"5.0", true, 5.0},
    {"0.5", true, 0.5},      {"1E+2", true, 100.0},  {"1e-400", true, 0.0},
    {"5.", false, 0},        {".5", false, 0},       {"1,5", false, 0},
    {"1e999", false, 0},     {"abc", false, 0},      {"", false, 0},
    {"-", false, 0},         {"1e", false, 0},       {"1e+", false, 0},
    {"0x10", false, 0},      {"1.5.2", false, 0},    {"12a", false, 0},
    {"--1", false, 0},       {"inf", false, 0},      {"nan", false, 0},
    {"1.e5", false, 0},      {" 1", false, 0},       {"+", false, 0},
    {"+-1", false, 0},       {"-.5", false, 0},      {"1e5.5", false, 0},
    {"1e2e3", false, 0},     {"00.50", true, 0.5},   {"1E-05", true, 1e-5},
    {"-007.5", true, -7.5},  {"1.8e308", false, 0},  {"-1e999", false, 0},
};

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

constexpr IntegerCase kIntegerCases[] = {
    {"0", true, 0},          {"-32768", true, -32768}, {"32767", true, 32767},
    {"+5", true, 5},         {"007", true, 7},         {"32768", false, 0},
    {"-32769", false, 0},    {"40000", false, 0},      {"1.0", false, 0},
    {"1e2", false, 0},       {"", false, 0},           {"-", false, 0},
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
