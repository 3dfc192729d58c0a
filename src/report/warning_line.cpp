#include "report/warning_line.hpp"

#include <algorithm>

namespace barnvent {
namespace {

// The menu's frame starts in this column; the line sits under it.
constexpr int kMenuLeft = 37;
// The last column a text may use on the last row: writing column 80 there
// would scroll the screen.
constexpr int kLastColumn = Screen::kWidth - 1;

// The first free column of the last row: with six stages the range box's
// bottom edge takes columns 1 to 35 of it.
int FirstFreeColumn(int stage_count) { return stage_count >= kMaxStages ? kMenuLeft : 1; }

}  // namespace

std::string WarningLineText(const std::vector<SeasonWarning>& warnings, int stage_count) {
  if (warnings.empty()) return {};
  const std::string& first = warnings.front().text;
  if (warnings.size() == 1) return first;
  const std::string line = first + " (+" + std::to_string(warnings.size() - 1) + " more)";
  const int room = kLastColumn - FirstFreeColumn(stage_count) + 1;
  return static_cast<int>(line.size()) <= room ? line : first;
}

int WarningLineColumn(const std::string& text, int stage_count) {
  const int length = static_cast<int>(text.size());
  return std::max(FirstFreeColumn(stage_count), std::min(kMenuLeft, kLastColumn - length + 1));
}

void ShowWarningLine(Screen& screen, const DesignData& d) {
  const std::string text = WarningLineText(SeasonWarnings(d), d.StageCount);
  if (text.empty()) return;
  const int colour = screen.TextColour();
  screen.SetTextColour(kWarningColour);
  screen.MoveCursor(WarningLineColumn(text, d.StageCount), kWarningRow);
  screen.WriteText(text);
  screen.SetTextColour(colour);
}

}  // namespace barnvent
