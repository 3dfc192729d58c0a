// Three designs with every result filled in by hand, for the report and the
// change menu tests; the golden results screens under tests/golden show them.
#ifndef BARNVENT_TESTS_SUPPORT_SAMPLE_RESULTS_HPP_
#define BARNVENT_TESTS_SUPPORT_SAMPLE_RESULTS_HPP_

#include <optional>

#include "data/design_data.hpp"

namespace barnvent::testing {

// The totals can be checked by hand if the middle range counts at the mean of both stage flows:
// 0.55 * 2 + 0.05 * 4 + 0.4 * 6 = 3.7, and 3.7 / 6 gives the duty 0.616667.
inline DesignData TwoStages() {
  DesignData d;
  d.StageCount = 2;
  d.SetPointCount = 1;
  d.RangeCount = 3;
  d.SetPoint[1] = 18.0;
  d.BalanceTemp[1][1] = 5.25;
  d.BalanceTemp[1][2] = 12.5;
  d.StageFlow[2][1] = 2.0;
  d.StageFlow[2][2] = 6.0;
  d.StageVer[1] = 10.0;
  d.StageVer[2] = 12.0;
  d.RangeProbability[1] = 0.55;
  d.RangeProbability[2] = 0.05;
  d.RangeProbability[3] = 0.4;
  d.AverageFlow = 3.7;
  d.OverallDuty = 0.616667;
  d.YearlyCost = 286.89;
  // The average flow divided by the weighted flow/VER: 0.11 + 0.0175 + 0.2 = 0.3275, and 3.7 /
  // 0.3275 = 11.29771.
  d.AverageVer = 11.29771;
  d.HasResult = true;
  return d;
}

// Two set points make five ranges, odd ones at a stage's own flow and even ones at the mean of two
// neighbours: 0.5 * 1 + 0.05 * 2.5 + 0.03 * 4 + 0.12 * 7 + 0.3 * 10 = 4.585.
inline DesignData ThreeStages() {
  DesignData d;
  d.StageCount = 3;
  d.SetPointCount = 2;
  d.RangeCount = 5;
  d.SetPoint[1] = 10.0;
  d.SetPoint[2] = 15.0;
  d.BalanceTemp[1][1] = -3.5;
  d.BalanceTemp[1][2] = 1.25;
  d.BalanceTemp[2][2] = 4.0;
  d.BalanceTemp[2][3] = 9.75;
  const double flows[] = {1.0, 4.0, 10.0};
  const double vers[] = {10.0, 12.0, 15.0};
  for (int i = 1; i <= 3; ++i) {
    d.StageFlow[2][i] = flows[i - 1];
    d.StageVer[i] = vers[i - 1];
  }
  const double p[] = {0.5, 0.05, 0.03, 0.12, 0.3};
  for (int r = 1; r <= 5; ++r) d.RangeProbability[r] = p[r - 1];
  d.AverageFlow = 4.585;
  d.OverallDuty = 0.4585;
  d.YearlyCost = 231.848;
  d.AverageVer = std::nullopt;  // shown as n/a
  d.HasResult = true;
  return d;
}

inline DesignData SixStages() {
  DesignData d;
  d.StageCount = 6;
  d.SetPointCount = 5;
  d.RangeCount = 11;
  const double sp[] = {5.0, 8.5, 12.0, 16.0, 20.5};
  for (int i = 1; i <= 5; ++i) {
    d.SetPoint[i] = sp[i - 1];
    // Set point i fills only the entries of stages i and i + 1, 2.5 apart: -14.125 and -11.625 for
    // i = 1.
    d.BalanceTemp[i][i] = -20.0 + 6 * i - 0.125;
    d.BalanceTemp[i][i + 1] = -20.0 + 6 * i + 2.375;
  }
  for (int i = 1; i <= 6; ++i) {
    d.StageFlow[2][i] = 1.5 * i;
    d.StageVer[i] = 9.0 + 0.5 * i;
  }
  // 1 + 2 + ... + 11 = 66, so the eleven probabilities add up to 1.
  for (int r = 1; r <= 11; ++r) d.RangeProbability[r] = r / 66.0;
  // Unlike in the smaller designs, this does not follow from the stages: it lies above the top
  // stage's 9.0.
  d.AverageFlow = 12.3456;
  d.OverallDuty = 1.0;
  d.YearlyCost = 123456.789;
  d.AverageVer = 10.5;
  d.HasResult = true;
  return d;
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_SAMPLE_RESULTS_HPP_
