// The html report of the template design as chromium draws it: two charts,
// the ventilation rate of stage 3 and the tallest bin of the hours at the
// heights the design's figures give them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "headless_browser.hpp"
#include "support/temp_dir.hpp"
#include "support/tmux_process.hpp"

namespace barnvent::testing {
namespace {

constexpr const char* kProgram = BARNVENT_BINARY_DIR "/barnvent";

// A chart's plot as the picture shows it: the row of its x axis, the
// columns where the axis starts and ends, and the row of its top.
struct Plot {
  int axis_row = 0;
  int left = 0;
  int right = 0;
  int top = 0;
  // The pixel at `fraction` along the x axis and `height` up the y axis.
  int X(double fraction) const { return left + static_cast<int>(fraction * (right - left)); }
  int Y(double height) const { return axis_row - static_cast<int>(height * (axis_row - top)); }
};

TEST(ReportPicture, ChartsShowTheDesignsFiguresAtTheirHeights) {
  const TempDir folder;
  ProcessOptions options;
  options.directory = folder.path().string();
  const ProcessResult made = RunProcess({kProgram, "report", "--template"}, options);
  ASSERT_EQ(made.status, 0) << made.err;
  folder.Write("barn.toml", made.out);
  const ProcessResult page =
      RunProcess({kProgram, "report", "barn.toml", "--format", "html"}, options);
  ASSERT_EQ(page.status, 0) << page.err;
  folder.Write("report.html", page.out);

  std::string log;
  const std::optional<Picture> picture = Screenshot(folder / "report.html", 1000, 2700, log);
  ASSERT_TRUE(picture.has_value()) << log;

  // The x axes: black rows as wide as a plot (702 of the chart's 800 units
  // across the 968 pixels of the page), apart from the wider heading rules.
  std::vector<Plot> plots;
  for (const PixelRun& run : HorizontalRuns(*picture, 700)) {
    if (run.length() > 900) continue;
    if (!plots.empty() && run.along - plots.back().axis_row <= 2) {
      plots.back().axis_row = run.along;
      continue;
    }
    plots.push_back({run.along, run.from, run.to, 0});
  }
  ASSERT_EQ(plots.size(), 2U) << "x axes found";
  // Each plot's top is the top of its y axis, the black column at its left.
  for (Plot& plot : plots) {
    for (const PixelRun& run : VerticalRuns(*picture, 250)) {
      if (std::abs(run.along - plot.left) <= 8 && std::abs(run.to - plot.axis_row) <= 8) {
        plot.top = run.from;
        plot.left = run.along;
      }
    }
    ASSERT_GT(plot.top, 0) << "no y axis at " << plot.left;
    EXPECT_NEAR(plot.axis_row - plot.top, 280.0 / 800.0 * 968.0, 4.0);
  }
  // Both charts span -30 to 50 C (ticks every 10).
  // The rate chart's y axis runs 0..40 m3/s: stage 3 (33.18 m3/s) at 30 C.
  const Plot& rate = plots[0];
  const int x30 = rate.X(60.0 / 80.0);
  const int y_stage3 = rate.Y(33.18 / 40.0);
  int darkest = 255;
  for (int y = y_stage3 - 3; y <= y_stage3 + 3; ++y)
    darkest = std::min<int>(darkest, picture->At(x30, y));
  EXPECT_LT(darkest, 80) << "no rate line at 33.18 m3/s, 30 C";
  EXPECT_GT(picture->At(x30, rate.Y(20.0 / 40.0) + 5), 200) << "the stage 3 band is light";

  // The histogram's y axis runs 0..1500 h: bin 20..25 C holds 1415 h.
  const Plot& bins = plots[1];
  const int x22 = bins.X(52.5 / 80.0);
  const int y_top = bins.Y(1415.0 / 1500.0);
  EXPECT_NEAR(picture->At(x22, y_top + 6), 0xBD, 16) << "the bar is grey below its top";
  EXPECT_GT(picture->At(x22, y_top - 6), 225) << "nothing above the bar";
  // Bin 1 (-30..-25 C) has no hours: white just above the axis.
  EXPECT_GT(picture->At(bins.X(2.5 / 80.0), bins.axis_row - 6), 225) << "bin 1 is empty";
}

}  // namespace
}  // namespace barnvent::testing
