// A whole-screen colour check built from a screen's definition: every cell
// starts in one pair of colours, then each area, in the order the screen
// draws it, paints its rectangle; the result must equal the screen's colours
// cell for cell. Blank cells count: a clear leaves the text colour of its time
// in them, as it does on the console.
#ifndef BARNVENT_TESTS_SUPPORT_COLOUR_AREAS_HPP_
#define BARNVENT_TESTS_SUPPORT_COLOUR_AREAS_HPP_

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "console/screen.hpp"
#include "support/screen_assert.hpp"

namespace barnvent::testing {

// Screen columns x1..x2 of rows y1..y2 in text colour fg on background bg.
struct Area {
  int x1, y1, x2, y2;
  int fg, bg;
};

inline ::testing::AssertionResult ColoursAre(const Screen& screen, int base_fg, int base_bg,
                                             const std::vector<Area>& areas) {
  std::array<std::array<Cell, Screen::kWidth + 1>, Screen::kHeight + 1> want{};
  for (auto& row : want) row.fill(Cell{U' ', base_fg, base_bg});
  for (const Area& a : areas) {
    for (int row = a.y1; row <= a.y2; ++row) {
      for (int col = a.x1; col <= a.x2; ++col) want[row][col] = Cell{U' ', a.fg, a.bg};
    }
  }
  ::testing::AssertionResult result = ::testing::AssertionSuccess();
  int wrong = 0;
  for (int row = 1; row <= Screen::kHeight; ++row) {
    for (int col = 1; col <= Screen::kWidth; ++col) {
      const Cell& got = screen.CellAt(col, row);
      const Cell& w = want[row][col];
      if (got.fg == w.fg && got.bg == w.bg) continue;
      if (wrong == 0) result = ::testing::AssertionFailure();
      if (++wrong <= 8) {
        result << "(" << col << ", " << row << ") is " << got.fg << " on " << got.bg
               << ", expected " << w.fg << " on " << w.bg << "\n";
      }
    }
  }
  if (wrong > 0) result << wrong << " cells differ\n" << DumpText(screen) << DumpColours(screen);
  return result;
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_COLOUR_AREAS_HPP_
