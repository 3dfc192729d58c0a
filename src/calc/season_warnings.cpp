#include "calc/season_warnings.hpp"

#include <charconv>
#include <cmath>

#include "text/number_format.hpp"

namespace barnvent {
namespace {

double T(const DesignData& d, int i, int j) { return d.BalanceTemp[i][j]; }

// The set points whose balance temperatures bound range r, from the lower
// bound's to the upper bound's; 0 for the open end of the first and last
// ranges.
void RangeSetPoints(const DesignData& d, int r, int& low, int& high, double& from, double& to) {
  const int s = d.SetPointCount;
  low = 0;
  high = 0;
  if (r == 1 || r == d.RangeCount) return;
  const int i = r / 2;
  if (r % 2 == 0) {
    // Between the two stages of set point i.
    low = i;
    high = i;
    from = T(d, i, i);
    to = T(d, i, i + 1);
  } else if (i + 1 <= s) {
    // Between set point i's upper stage and set point i + 1's lower one.
    low = i;
    high = i + 1;
    from = T(d, i, i + 1);
    to = T(d, i + 1, i + 1);
  }
}

SeasonWarning NegativeRange(const DesignData& d, int r) {
  SeasonWarning w;
  w.kind = SeasonWarningKind::kNegativeRangeProbability;
  w.range = r;
  w.probability = d.RangeProbability[r];
  int low = 0;
  int high = 0;
  double from = 0.0;
  double to = 0.0;
  RangeSetPoints(d, r, low, high, from, to);
  const std::string head = "Range " + std::to_string(r) + " negative: ";
  if (low != 0 && to < from) {
    w.low_set_point = low;
    w.high_set_point = high;
    w.text = low == high ? head + "set point " + std::to_string(low) + " temps cross"
                         : head + "set points " + std::to_string(low) + " and " +
                               std::to_string(high) + " cross";
  } else {
    w.text = head + "check the bin hours";
  }
  return w;
}

}  // namespace

std::string HoursText(double hours) {
  // Scientific from a billion up keeps the warning one short line whatever
  // the total.
  if (!std::isfinite(hours) || std::fabs(hours) >= 1e9) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, hours, std::chars_format::scientific, 2);
    return {buffer, result.ptr};
  }
  std::string text = FormatReal(hours, 0, 2);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::vector<SeasonWarning> SeasonWarnings(const DesignData& d) {
  std::vector<SeasonWarning> warnings;

  if (d.CityIndex >= 1 && d.CityIndex <= kOwnLocation) {
    double total = 0.0;
    for (int b = 1; b <= kBins; ++b) total = total + d.BinHours[b][d.CityIndex];
    // Typed hours may carry decimals; a difference below what two decimals
    // show is no fault of the data.
    if (!(std::fabs(total - kHoursPerYear) <= 0.005)) {
      SeasonWarning w;
      w.kind = SeasonWarningKind::kBinHoursNotAYear;
      w.hours_total = total;
      w.text = "Bin hours add up to " + HoursText(total) + ", not 8760";
      warnings.push_back(w);
    }
  }

  if (d.StageCount >= 2 && d.StageCount <= kMaxStages) {
    for (int j = 2; j <= d.StageCount; ++j) {
      const double flow = d.StageFlow[kDesignPressureLevel][j];
      const double previous = d.StageFlow[kDesignPressureLevel][j - 1];
      if (!(flow > previous)) {
        SeasonWarning w;
        w.kind = SeasonWarningKind::kStageFlowNotRising;
        w.stage = j;
        w.stage_flow = flow;
        w.previous_stage_flow = previous;
        w.text =
            "Stage " + std::to_string(j) + " air flow is not above stage " + std::to_string(j - 1);
        warnings.push_back(w);
      }
    }
  }

  if (d.HasResult) {
    for (int r = 1; r <= d.RangeCount && r <= kBins; ++r) {
      if (d.RangeProbability[r] < 0.0) warnings.push_back(NegativeRange(d, r));
    }
  }
  return warnings;
}

}  // namespace barnvent
