/*
 * Checks how the text name of a sweep input is read into a SweepName and which names a given
 * design accepts. ParseSweepName judges the text alone against fixed limits; CheckSweepNameFits
 * then compares the parsed numbers with a design's stage count. Both refuse by throwing
 * SweepUsageError, so a name can pass the first step and still fail the second.
 */
#include "sweep/sweep_name.hpp"

#include <gtest/gtest.h>

#include <string>

#include "sweep/sweep_values.hpp"

namespace barnvent {
namespace {

TEST(SweepName, KnownNamesAreRead) {
  struct Case {
    const char* text;
    SweepInput input;
    int set_point;
    int stage;
    int model;
  } const kCases[] = {
      {"elevation", SweepInput::kElevation, 0, 0, 0},
      {"ua", SweepInput::kUa, 0, 0, 0},
      {"fp", SweepInput::kFp, 0, 0, 0},
      {"electricity_cost", SweepInput::kElectricityCost, 0, 0, 0},
      {"heat.a", SweepInput::kHeatA, 0, 0, 0},
      {"heat.b", SweepInput::kHeatB, 0, 0, 0},
      {"heat.c", SweepInput::kHeatC, 0, 0, 0},
      {"set_point.1", SweepInput::kSetPoint, 1, 0, 0},
      {"set_point.5", SweepInput::kSetPoint, 5, 0, 0},
      {"stage.1.a", SweepInput::kFanCount, 0, 1, 1},
      {"stage.6.j", SweepInput::kFanCount, 0, 6, 10},
      {"location", SweepInput::kLocation, 0, 0, 0},
  };
  // A number the name does not carry stays 0, which cannot be mistaken for a real one because set
  // points, stages and models count from 1. The model letter becomes its place in a to j:
  // "stage.6.j" gives stage 6, model 10.
  for (const Case& c : kCases) {
    const SweepName name = ParseSweepName(c.text);
    EXPECT_EQ(name.input, c.input) << "case " << c.text;
    EXPECT_EQ(name.set_point, c.set_point) << "case " << c.text;
    EXPECT_EQ(name.stage, c.stage) << "case " << c.text;
    EXPECT_EQ(name.model, c.model) << "case " << c.text;
    EXPECT_EQ(name.text, c.text) << "case " << c.text;
  }
}

TEST(SweepName, BadNamesAreRefused) {
  struct Case {
    const char* text;
    const char* message_part;
  } const kCases[] = {
      {"UA", "unknown name 'UA'"},
      {"heat.d", "unknown name"},
      {"", "unknown name"},
      {"set_point.0", "numbered 1 to 5"},
      {"set_point.6", "numbered 1 to 5"},
      {"set_point.", "numbered 1 to 5"},
      {"set_point.12", "numbered 1 to 5"},
      {"stage.7.a", "numbered 1 to 6"},
      {"stage.0.a", "numbered 1 to 6"},
      {"stage.1.k", "letter a to j"},
      {"stage.1.A", "letter a to j"},
      {"stage.1.", "letter a to j"},
      {"stage.1", "unknown name"},
  };
  // The number must be one digit in range: "set_point.12" is refused, not read as 1 with a rest.
  // Letters are lower case only.
  for (const Case& c : kCases) {
    try {
      ParseSweepName(c.text);
      ADD_FAILURE() << "case '" << c.text << "': accepted";
    } catch (const SweepUsageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message_part), std::string::npos)
          << "case '" << c.text << "': " << e.what();
    }
  }
}

TEST(SweepName, SetPointsAndStagesMustBeTheDesigns) {
  // A three-stage design: two set points, three stages.
  EXPECT_NO_THROW(CheckSweepNameFits(ParseSweepName("set_point.2"), 3));
  EXPECT_NO_THROW(CheckSweepNameFits(ParseSweepName("stage.3.c"), 3));
  EXPECT_NO_THROW(CheckSweepNameFits(ParseSweepName("ua"), 2));
  // Three stages are separated by two set points, so set_point.3 is out of range where stage.3 is
  // still allowed.
  EXPECT_THROW(CheckSweepNameFits(ParseSweepName("set_point.3"), 3), SweepUsageError);
  EXPECT_THROW(CheckSweepNameFits(ParseSweepName("stage.4.a"), 3), SweepUsageError);
}

}  // namespace
}  // namespace barnvent
