/*
 * Builds small charts, turns them into SVG text and picks elements back out by string search, so
 * that positions can be compared with coordinates worked out by hand. Element finds a tag by its
 * class, Attribute reads a number from the result and Count tallies a piece of text. SmallChart is
 * the common starting point, and tests add marks, lines or bands to their copy before they call
 * SvgChart. Axis ticks are tested directly through ChartTicks.
 */
#include "export/svg_chart.hpp"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace barnvent {
namespace {

// The target is a guide, not an exact count: for 0 to 3.3 with a target of 6, steps of 0.5 would
// give eight ticks, and the expected step of 1 gives five. The outer ticks lie on or beyond the
// range, so 22 is covered by 25. A range of no width at 5 is spread to 4 to 6.
TEST(ChartTicks, StepsOfOneTwoOrFiveCoverTheRange) {
  struct Case {
    const char* name;
    double low;
    double high;
    int target;
    std::vector<double> ticks;
  } const kCases[] = {
      {"tens", 0, 100, 6, {0, 20, 40, 60, 80, 100}},
      {"temperatures", -27, 48, 9, {-30, -20, -10, 0, 10, 20, 30, 40, 50}},
      {"small flows", 0, 3.3, 6, {0, 1, 2, 3, 4}},
      {"fractions", 0, 0.42, 6, {0, 0.1, 0.2, 0.3, 0.4, 0.5}},
      {"fives", 0, 22, 6, {0, 5, 10, 15, 20, 25}},
      {"one value widened", 5, 5, 6, {4, 4.5, 5, 5.5, 6}},
  };
  for (const Case& c : kCases) {
    const std::vector<double> ticks = ChartTicks(c.low, c.high, c.target);
    // Stops the test on a mismatch, because the loop below uses one index for both vectors.
    ASSERT_EQ(ticks.size(), c.ticks.size()) << "case " << c.name;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12) << "case " << c.name << " tick " << i;
    }
  }
}

// Attributes of the first element of `tag` with class `css_class`.
std::string Element(const std::string& svg, const std::string& tag, const std::string& css_class,
                    std::size_t nth = 0) {
  // The result runs from "<" up to but without ">", and is empty when fewer than nth + 1 elements
  // match. The class has to be the element's first attribute to be found.
  std::size_t at = 0;
  for (std::size_t i = 0;; ++i) {
    at = svg.find("<" + tag + " class=\"" + css_class + "\"", at);
    if (at == std::string::npos) return {};
    if (i == nth) return svg.substr(at, svg.find('>', at) - at);
    // Steps past the match just seen; otherwise the next search would return it again.
    ++at;
  }
}

double Attribute(const std::string& element, const std::string& name) {
  // The leading blank keeps "x" from matching the end of a longer name such as "rx".
  const std::size_t at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return -1e9;
  // The 3 covers the blank, the equals sign and the opening quote; stod stops at the closing
  // quote.
  return std::stod(element.substr(at + name.size() + 3));
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A plot 0..10 by 0..100: the plot runs from x = 74 to 776 (702 units) and
// is 280 units high below a top that the mark rows push down.
Chart SmallChart() {
  // With these axes one unit of x is 70.2 drawing units wide and one hour is 2.8 high.
  Chart chart;
  chart.id = "t";
  chart.title = "Hours & <bins>";
  chart.x = {
      "Outdoor temperature (\xC2\xB0"
      "C)",
      0, 10};
  chart.y = {"Hours per year (h)", 0, 100};
  chart.bars = {{0, 5, 50}, {5, 10, 100}};
  chart.bars_label = "hours in the bin";
  return chart;
}

TEST(SvgChart, BarsSitOnTheirAxisPositions) {
  const std::string svg = SvgChart(SmallChart());
  // No marks: the plot top is at 36 + 8 = 44 and its bottom at 324.
  const std::string first = Element(svg, "rect", "bar", 0);
  EXPECT_DOUBLE_EQ(Attribute(first, "x"), 74.0);
  EXPECT_DOUBLE_EQ(Attribute(first, "width"), 351.0);
  // SVG y grows downwards: 50 hours are 140 units high, so the top edge is at 324 - 140 = 184.
  EXPECT_DOUBLE_EQ(Attribute(first, "y"), 184.0);
  EXPECT_DOUBLE_EQ(Attribute(first, "height"), 140.0);
  const std::string second = Element(svg, "rect", "bar", 1);
  EXPECT_DOUBLE_EQ(Attribute(second, "x"), 425.0);
  EXPECT_DOUBLE_EQ(Attribute(second, "y"), 44.0);
  EXPECT_DOUBLE_EQ(Attribute(second, "height"), 280.0);
}

TEST(SvgChart, AxesHaveTickLabelsTitlesAndLegend) {
  const std::string svg = SvgChart(SmallChart());
  EXPECT_TRUE(svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\""));
  EXPECT_NE(svg.find("width=\"100%\""), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 800.0 "), std::string::npos);
  // Ticks 0, 2, ..., 10 along x and 0, 20, ..., 100 up y, each a label.
  EXPECT_EQ(Count(svg, "class=\"tick\""), 6U + 6U);
  // The tick for 4 lies at 74 + 4 * 70.2 = 354.8, and its label 18 units below the plot bottom at
  // 324.
  EXPECT_NE(
      svg.find("<text x=\"354.8\" y=\"342.0\" text-anchor=\"middle\" class=\"tick\">4</text>"),
      std::string::npos);
  EXPECT_NE(svg.find("class=\"tick\">100</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Outdoor temperature (\xC2\xB0"
                     "C)</text>"),
            std::string::npos);
  EXPECT_NE(svg.find(">Hours per year (h)</text>"), std::string::npos);
  EXPECT_NE(svg.find(">hours in the bin</text>"), std::string::npos);
  // The title is escaped, in the accessible title and the drawn one.
  EXPECT_EQ(Count(svg, "Hours &amp; &lt;bins&gt;"), 2U);
  EXPECT_EQ(svg.find("<bins>"), std::string::npos);
  // Self-contained: nothing fetched.
  EXPECT_EQ(svg.find("href"), std::string::npos);
  EXPECT_EQ(svg.find("<script"), std::string::npos);
}

TEST(SvgChart, CloseMarksGetLabelRowsOfTheirOwn) {
  Chart chart = SmallChart();
  // The first two marks are 7.02 units apart, too close for labels side by side, while the third
  // lies far off at 705.8.
  chart.marks = {{5.0, "T 1,1 = 5.00"}, {5.1, "T 1,2 = 5.10"}, {9.0, "T 2,2 = 9.00"}};
  chart.marks_label = "balance temperatures";
  const std::string svg = SvgChart(chart);
  std::vector<double> label_rows;
  // The white stroke in the pattern tells mark labels from tick labels; the second group is the
  // label's y.
  const std::regex label(
      R"re(<text x="([0-9.]+)" y="([0-9.]+)" text-anchor="middle" stroke="#fff")re");
  for (std::sregex_iterator it(svg.begin(), svg.end(), label), end; it != end; ++it) {
    label_rows.push_back(std::stod((*it)[2]));
  }
  ASSERT_EQ(label_rows.size(), 3U);
  EXPECT_NE(label_rows[0], label_rows[1]) << "overlapping labels share a row";
  EXPECT_EQ(label_rows[0], label_rows[2]) << "a label with room stays in the first row";
  // Two rows of labels of 14 each push the plot top from 44 to 72.
  EXPECT_DOUBLE_EQ(Attribute(Element(svg, "rect", "bar", 1), "y"), 72.0);
  // Each mark is a dashed rule down to the plot bottom at its x.
  EXPECT_DOUBLE_EQ(Attribute(Element(svg, "line", "mark", 0), "x1"), 425.0);
  EXPECT_DOUBLE_EQ(Attribute(Element(svg, "line", "mark", 0), "y2"), 352.0);
}

TEST(SvgChart, LinesAreToldApartWithoutColour) {
  Chart chart = SmallChart();
  chart.bars.clear();
  chart.lines = {{"duty factor", {{0, 10}, {10, 20}}, 0},
                 {"average VER", {{0, 30}, {10, 40}}, 1},
                 {"yearly cost", {{0, 50}, {10, 60}}, 2}};
  const std::string svg = SvgChart(chart);
  const std::string solid = Element(svg, "polyline", "line", 0);
  const std::string dashed = Element(svg, "polyline", "line", 1);
  const std::string dotted = Element(svg, "polyline", "line", 2);
  EXPECT_EQ(solid.find("stroke-dasharray"), std::string::npos);
  EXPECT_NE(dashed.find("stroke-dasharray=\"8 4\""), std::string::npos);
  EXPECT_NE(dotted.find("stroke-dasharray=\"2 3\""), std::string::npos);
  EXPECT_NE(solid.find("points=\"74.0,296.0 776.0,268.0\""), std::string::npos);
  // Markers: discs, squares and triangles, on the lines and in the legend.
  EXPECT_EQ(Count(svg, "<circle"), 3U);
  // Rectangles with the plot's own corner and width are taken away, which leaves the square
  // markers: two on the line and one in the legend.
  EXPECT_EQ(Count(svg, "<rect x=") - Count(svg, "<rect x=\"74.0\" y=\"44.0\" width=\"702.0\""), 3U);
  EXPECT_EQ(Count(svg, " Z\" fill=\"#fff\""), 3U);
  // Everything is black, white or grey.
  const std::regex colour(
      "#([0-9a-f]{2})([0-9a-f]{2})([0-9a-f]{2})\\b|#([0-9a-f])([0-9a-f])([0-9a-f])\\b");
  for (std::sregex_iterator it(svg.begin(), svg.end(), colour), end; it != end; ++it) {
    const std::smatch& m = *it;
    // Groups 1 to 3 hold the channels of a six-digit colour and 4 to 6 those of a three-digit one;
    // equal channels mean black, white or grey.
    if (m[1].matched) {
      EXPECT_TRUE(m[1] == m[2] && m[2] == m[3]) << m[0];
    } else {
      EXPECT_TRUE(m[4] == m[5] && m[5] == m[6]) << m[0];
    }
  }
}

TEST(SvgChart, BandsAreShadedOrHatchedAndClippedToThePlot) {
  Chart chart = SmallChart();
  chart.bars.clear();
  // The outer bands reach beyond the axis of 0 to 10. Clipped, the first is 2 * 70.2 = 140.4 units
  // wide and the last ends at the plot's right edge, 776.
  chart.bands = {{-5, 2, "stage 1", 0, false}, {2, 3, "", 0, true}, {3, 20, "stage 2", 1, false}};
  const std::string svg = SvgChart(chart);
  const std::string first = Element(svg, "rect", "band", 0);
  EXPECT_DOUBLE_EQ(Attribute(first, "x"), 74.0);
  EXPECT_DOUBLE_EQ(Attribute(first, "width"), 140.4);
  // The pattern's id starts with the chart's id "t". Ids are shared across an HTML page, so charts
  // with different ids keep their patterns apart.
  EXPECT_NE(Element(svg, "rect", "band", 1).find("fill=\"url(#t-hatch)\""), std::string::npos);
  const std::string last = Element(svg, "rect", "band", 2);
  EXPECT_DOUBLE_EQ(Attribute(last, "x") + Attribute(last, "width"), 776.0);
  EXPECT_NE(svg.find(">stage 2</text>"), std::string::npos);
  EXPECT_NE(svg.find("<pattern id=\"t-hatch\""), std::string::npos);
}

}  // namespace
}  // namespace barnvent
