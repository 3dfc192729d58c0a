// A chart as the browser draws it: the plot's axes, a bar of known height
// and the page's width taken by the chart.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "export/html_page.hpp"
#include "export/svg_chart.hpp"
#include "headless_browser.hpp"
#include "support/temp_dir.hpp"

namespace barnvent::testing {
namespace {

TEST(ChartPicture, BarAndAxesAppearWhereTheChartPutsThem) {
  // A bar over the right half of a 0..10 axis, half as high as the 0..100
  // axis. In the view box the plot is 702 wide and 280 high; at any page
  // width the bar must cover the right half of the x axis and reach half of
  // the y axis.
  Chart chart;
  chart.title = "Bar";
  chart.x = {"x (m)", 0, 10};
  chart.y = {"y (h)", 0, 100};
  chart.bars = {{5, 10, 50}};
  const TempDir folder;
  folder.Write("page.html", HtmlPageStart("Picture") + SvgChart(chart) + HtmlPageEnd());

  std::string log;
  const std::optional<Picture> picture = Screenshot(folder / "page.html", 900, 900, log);
  ASSERT_TRUE(picture.has_value()) << log;

  // The axes: the longest dark horizontal and vertical runs.
  PixelRun x_axis;
  for (const PixelRun& run : HorizontalRuns(*picture, 200)) {
    if (run.length() > x_axis.length()) x_axis = run;
  }
  PixelRun y_axis;
  for (const PixelRun& run : VerticalRuns(*picture, 100)) {
    if (run.length() > y_axis.length()) y_axis = run;
  }
  ASSERT_GT(x_axis.length(), 200) << "no x axis";
  ASSERT_GT(y_axis.length(), 100) << "no y axis";
  // They meet in the lower left corner of the plot (each run reaches on
  // over the 5-unit tick mark at the corner).
  EXPECT_NEAR(y_axis.along, x_axis.from, 7);
  EXPECT_NEAR(y_axis.to, x_axis.along, 7);
  // The plot keeps the view box's proportions: 702 by 280.
  EXPECT_NEAR(static_cast<double>(x_axis.length()) / y_axis.length(), 702.0 / 280.0, 0.05);
  // The chart fills the page's width (the body is 60em = 960 px at most, so
  // the 900 px window minus the body's 1em padding each side is the limit).
  const double scale = x_axis.length() / 702.0;
  EXPECT_NEAR(800.0 * scale, 900.0 - 2 * 16.0, 8.0);

  // The bar: grey, from the middle of the x axis to its end, half the height.
  const int left_x = x_axis.from + x_axis.length() / 4;
  const int right_x = x_axis.from + x_axis.length() * 3 / 4;
  const int height = y_axis.length();
  const int low_y = x_axis.along - height / 4;
  const int half_y = x_axis.along - height / 2;
  EXPECT_GT(picture->At(left_x, low_y), 230) << "the left half has no bar";
  EXPECT_NEAR(picture->At(right_x, low_y), 0xBD, 12) << "no grey bar in the right half";
  EXPECT_GT(picture->At(right_x, half_y - 6), 230) << "the bar reaches above half";
  EXPECT_LT(picture->At(right_x, half_y + 6), 210) << "the bar ends below half";
}

}  // namespace
}  // namespace barnvent::testing
