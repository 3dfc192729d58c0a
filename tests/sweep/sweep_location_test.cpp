/*
 * Checks ParseLocationValues from both sides: one comma-separated list covering the accepted
 * forms, compared choice by choice in order, and a table of texts that must each raise
 * SweepUsageError with a fitting message.
 */
#include "sweep/sweep_location.hpp"

#include <gtest/gtest.h>

#include <string>

#include "sweep/sweep_values.hpp"

namespace barnvent {
namespace {

TEST(SweepLocation, EveryFormIsRead) {
  const std::vector<LocationChoice> choices = ParseLocationValues(
      "city:4,own,station:723170,file:weather/site.epw,stations:IA,stations:all,city:10");
  // Stops the test here on a wrong count, since the lines below index up to choices[6].
  ASSERT_EQ(choices.size(), 7U);
  EXPECT_EQ(choices[0].kind, LocationKind::kCity);
  EXPECT_EQ(choices[0].city, 4);
  EXPECT_EQ(choices[1].kind, LocationKind::kOwn);
  EXPECT_EQ(choices[2].kind, LocationKind::kStation);
  EXPECT_EQ(choices[2].station, 723170);
  EXPECT_EQ(choices[3].kind, LocationKind::kFile);
  EXPECT_EQ(choices[3].text, "weather/site.epw");
  EXPECT_EQ(choices[4].kind, LocationKind::kStationsOfState);
  EXPECT_EQ(choices[4].text, "IA");
  // The word all gets a kind of its own instead of being kept as a state like IA.
  EXPECT_EQ(choices[5].kind, LocationKind::kAllStations);
  EXPECT_EQ(choices[6].city, 10);
}

TEST(SweepLocation, BadFormsAreRefused) {
  struct Case {
    const char* text;
    const char* message_part;
  } const kCases[] = {
      {"", "empty value"},
      {"city:4,", "empty value"},
      {"city:0", "1 to 10"},
      {"city:11", "1 to 10"},
      {"city:", "not a whole number"},
      {"city:x", "not a whole number"},
      {"station:72a", "not a whole number"},
      {"station:-1", "not a whole number"},
      {"file:", "none of"},
      {"stations:", "none of"},
      {"South Bend", "none of"},
      {"town:3", "none of"},
  };
  // A failure here is recorded without ending the loop, so one run reports every bad case.
  for (const Case& c : kCases) {
    try {
      ParseLocationValues(c.text);
      ADD_FAILURE() << "case '" << c.text << "': accepted";
    } catch (const SweepUsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
          << "case '" << c.text << "': " << e.what();
    }
  }
}

}  // namespace
}  // namespace barnvent
