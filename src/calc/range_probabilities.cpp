#include "calc/range_probabilities.hpp"

#include <limits>

namespace barnvent {

double FractionColderThan(DesignData& d, double t) {
  const int c = d.CityIndex;
  const Table<double, 1, 15>& bound = d.BinUpperBound;
  // Every rule below is tried in turn and the last one that matches decides:
  // with bounds out of order more than one can match. Only a NaN matches
  // none of them.
  double result = std::numeric_limits<double>::quiet_NaN();
  d.HoursBelow = d.BinHours[1][c];
  if (t <= bound[1]) result = d.HoursBelow / kHoursPerYear;
  for (int k = 2; k <= 14; ++k) {
    if (bound[k - 1] < t && t <= bound[k]) {
      result =
          (d.BinHours[k][c] * ((t - bound[k - 1]) / (bound[k] - bound[k - 1])) + d.HoursBelow) /
          kHoursPerYear;
    }
    d.HoursBelow = d.BinHours[k][c] + d.HoursBelow;
  }
  if (t > bound[14]) result = 1.0;
  return result;
}

void ComputeRangeProbabilities(DesignData& d) {
  const int n = d.StageCount - 1;
  d.SetPointCount = static_cast<std::int16_t>(n);
  d.RangeCount = static_cast<std::int16_t>(2 * d.SetPointCount + 1);
  d.RangeProbability.Fill(0.0);
  d.FractionBelow.FillAll(0.0);

  auto fill = [&d](int i, int j) {
    d.FractionBelow[i][j] = FractionColderThan(d, d.BalanceTemp[i][j]);
  };
  fill(1, 1);
  fill(n, n + 1);
  for (int i = 2; i <= n; ++i) fill(i, i);
  for (int i = 1; i <= n - 1; ++i) fill(i, i + 1);

  Table<double, 1, 15>& p = d.RangeProbability;
  const Table2<double, 1, 5, 1, 6>& f = d.FractionBelow;
  p[1] = f[1][1];
  p[2] = f[1][2] - f[1][1];
  for (int i = 2; i <= n; ++i) {
    p[2 * i - 1] = f[i][i] - f[i - 1][i];
    p[2 * i] = f[i][i + 1] - f[i][i];
  }
  p[2 * n + 1] = 1.0 - f[n][n + 1];
}

}  // namespace barnvent
