// Checks shared by the calculation tests: no NaN or infinity anywhere in the
// season result or the stage table that the report shows.
#ifndef BARNVENT_TESTS_CALC_FINITE_CHECK_HPP_
#define BARNVENT_TESTS_CALC_FINITE_CHECK_HPP_

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "data/design_data.hpp"

namespace barnvent::testing {

// Walks the result tables and then the summary figures, and returns at the first NaN or infinity
// with a message naming the table but not the index. Indexes start at 1, and all 5 by 6 matrix
// entries are checked whatever the stage count, so unused ones must be finite too. Optional values
// that are not set pass.
inline ::testing::AssertionResult AllResultsFinite(const DesignData& d) {
  auto bad = [](const std::string& what) {
    return ::testing::AssertionFailure() << what << " is not finite";
  };
  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 6; ++j) {
      if (!std::isfinite(d.BalanceTemp[i][j])) return bad("BalanceTemp");
      if (!std::isfinite(d.FractionBelow[i][j])) return bad("FractionBelow");
    }
  }
  for (int r = 1; r <= 15; ++r) {
    if (!std::isfinite(d.RangeProbability[r])) return bad("RangeProbability");
  }
  for (int j = 1; j <= 6; ++j) {
    // The test for a value comes first, because dereferencing an empty optional is undefined.
    if (d.StagePower[j] && !std::isfinite(*d.StagePower[j])) return bad("StagePower");
    if (!std::isfinite(d.StageVer[j])) return bad("StageVer");
    for (int p = 1; p <= 3; ++p) {
      if (!std::isfinite(d.StageFlow[p][j])) return bad("StageFlow");
    }
  }
  if (!std::isfinite(d.AtmPressure)) return bad("AtmPressure");
  if (!std::isfinite(d.AirDensity)) return bad("AirDensity");
  // These five share one message, so a failure does not tell which figure was wrong.
  const std::optional<double> figures[] = {d.AverageFlow, d.AveragePower, d.AverageVer,
                                           d.OverallDuty, d.YearlyCost};
  for (const std::optional<double>& f : figures) {
    if (f && !std::isfinite(*f)) return bad("a summary figure");
  }
  return ::testing::AssertionSuccess();
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_CALC_FINITE_CHECK_HPP_
