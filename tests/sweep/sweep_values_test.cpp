/*
 * Checks how the text of a sweep's values is parsed and read back. SweepValues::Parse takes either
 * a comma list or a from:to:step range and throws SweepUsageError for anything else; Count and At
 * then give the values by index without storing a long range. The main concern is exactness: a
 * range must give the doubles that its decimals would give if typed one by one, and end where the
 * text says.
 */
#include "sweep/sweep_values.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace barnvent {
namespace {

// Lays out every value, so it suits only the short ranges of the table below.
std::vector<double> All(const SweepValues& v) {
  std::vector<double> out;
  for (std::uint64_t i = 0; i < v.Count(); ++i) out.push_back(v.At(i));
  return out;
}

TEST(SweepValues, ListsAndRangesGiveTheirValues) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<double> expected;
  } const kCases[] = {
      {"one value", "12", {12.0}},
      {"list", "10,12.5,-3", {10.0, 12.5, -3.0}},
      {"list with exponent", "1e2,2.5E-1", {100.0, 0.25}},
      {"whole range", "10:14:2", {10.0, 12.0, 14.0}},
      {"to between steps", "10:15:2", {10.0, 12.0, 14.0}},
      {"from equals to", "3:3:1", {3.0}},
      {"step past to", "0:1:5", {0.0}},
      {"negative from", "-1:1:0.5", {-1.0, -0.5, 0.0, 0.5, 1.0}},
      // Each value is the double nearest the decimal, not the sum of steps.
      {"tenths", "0:1:0.1", {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}},
      {"set point tenths", "14.7:15.0:0.1", {14.7, 14.8, 14.9, 15.0}},
      {"step in thousands", "1e3:5e3:2e3", {1000.0, 3000.0, 5000.0}},
      {"mixed decimals", "0.25:1:0.25", {0.25, 0.5, 0.75, 1.0}},
  };
  for (const Case& c : kCases) {
    const SweepValues v = SweepValues::Parse(c.text);
    EXPECT_EQ(All(v), c.expected) << "case " << c.name;
  }
}

TEST(SweepValues, LastValueOfATenthRangeIsExactlyItsEnd) {
  const SweepValues v = SweepValues::Parse("0:1:0.1");
  // Ten steps and the starting value make 11; index 10 may be read only once that is sure.
  ASSERT_EQ(v.Count(), 11U);
  EXPECT_EQ(v.At(10), 1.0);
  // Adding the step ten times would have missed it.
  double sum = 0.0;
  // The running sum comes to 0.9999999999999999.
  for (int i = 0; i < 10; ++i) sum += 0.1;
  EXPECT_NE(sum, 1.0);
}

TEST(SweepValues, HugeRangeIsCountedNotLaidOut) {
  const SweepValues v = SweepValues::Parse("0:1e15:1");
  // The 10^15 steps plus the start need a 64-bit count. Whole numbers of this size are still exact
  // in a double, so the last values can be compared for equality.
  EXPECT_EQ(v.Count(), 1'000'000'000'000'001ULL);
  EXPECT_EQ(v.At(999'999'999'999'999ULL), 999'999'999'999'999.0);
  EXPECT_EQ(v.At(v.Count() - 1), 1e15);
}

TEST(SweepValues, TooManyDigitsStillEndsOnTo) {
  // 20 significant digits leave the exact decimal form; the range is then
  // stepped in doubles from its index and still ends on `to`.
  const SweepValues v = SweepValues::Parse("0:1.05000000000000000001:0.1");
  // Here the end lies between two steps: 1.05 holds ten steps of 0.1, so the last value is a
  // computed 1.0 and gets a small tolerance. The end of the second range reads as the double 1.0
  // itself, so that one must match exactly.
  ASSERT_EQ(v.Count(), 11U);
  EXPECT_DOUBLE_EQ(v.At(10), 1.0);
  const SweepValues w = SweepValues::Parse("0:1.0000000000000000000001:0.1");
  ASSERT_EQ(w.Count(), 11U);
  EXPECT_EQ(w.At(10), 1.0);
}

TEST(SweepValues, BadValuesAreRefusedNamingTheText) {
  struct Case {
    const char* name;
    const char* text;
    const char* message_part;
  } const kCases[] = {
      {"empty", "", "empty value"},
      {"empty list entry", "1,,2", "empty value"},
      {"trailing comma", "1,2,", "empty value"},
      {"not a number", "1,x", "'x' in '1,x' is not a number"},
      {"comma decimal", "1,5;2", "not a number"},
      {"two parts", "0:1", "not a range"},
      {"four parts", "0:1:0.1:2", "not a range"},
      {"empty step", "0:1:", "not a number"},
      {"zero step", "0:1:0", "step of 0 or less"},
      {"negative step", "1:0:-0.1", "step of 0 or less"},
      {"to below from", "5:1:1", "never reaches"},
      {"range of a list", "0,1:2:1", "not a number"},
      {"infinite", "0:1e999:1", "not a number"},
  };
  // A colon makes the whole text a range, so "0,1:2:1" fails on its first part "0,1". The step is
  // judged before the direction: "1:0:-0.1" is refused for its step, not for an end it never
  // reaches.
  for (const Case& c : kCases) {
    try {
      SweepValues::Parse(c.text);
      ADD_FAILURE() << "case " << c.name << ": accepted";
    } catch (const SweepUsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
          << "case " << c.name << ": " << e.what();
    }
  }
}

TEST(SweepValues, WholeValuesAreToldWithoutLayingThemOut) {
  struct Case {
    const char* text;
    bool whole;
  } const kCases[] = {
      {"0:32767:1", true}, {"0,2,4", true},       {"0,2.5", false},  {"0:3:0.5", false},
      {"2:2:0.5", true},   {"1e3:1e4:1e3", true}, {"-2:10:4", true}, {"0.5:3:1", false},
  };
  // What counts is the values reached, not the step: "2:2:0.5" holds only 2 and is whole, while
  // "0.5:3:1" has a whole step but starts on a fraction.
  for (const Case& c : kCases) {
    EXPECT_EQ(SweepValues::Parse(c.text).AllWhole(), c.whole) << "case " << c.text;
  }
}

}  // namespace
}  // namespace barnvent
