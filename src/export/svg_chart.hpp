// Charts drawn as inline SVG for printable pages: a plot area with axes,
// tick labels and axis titles (with their units), a legend, and any of
// shaded bands across the horizontal axis, histogram bars, lines and marked
// values.
//
// Every element is told apart without colour, so that a chart stays legible
// in black and white print: lines by dash pattern and point marker, bands by
// shade and hatching, marked values by dashed rules with their own labels.
// The chart has a fixed coordinate system (a view box) and fills the width
// of whatever holds it, keeping its proportions.
#ifndef BARNVENT_EXPORT_SVG_CHART_HPP_
#define BARNVENT_EXPORT_SVG_CHART_HPP_

#include <string>
#include <utility>
#include <vector>

namespace barnvent {

struct ChartAxis {
  std::string title;  // with its unit, as in "Outdoor temperature (°C)"
  double low = 0.0;   // the axis reaches at least from low to high; it is
  double high = 1.0;  // widened to whole tick steps
};

// A polyline through (x, y) points. `style` 0, 1, 2, ... picks the dash
// pattern and marker (solid with discs, dashed with squares, dotted with
// triangles, then again with wider strokes).
struct ChartLine {
  std::string label;
  std::vector<std::pair<double, double>> points;
  int style = 0;
};

// A span of the horizontal axis across the whole height of the plot.
// `hatched` bands are drawn with diagonal hatching, others in a grey shade
// picked by `shade` (0 lightest).
struct ChartBand {
  double from = 0.0;
  double to = 0.0;
  std::string label;  // written inside the band, at its top, when it fits
  int shade = 0;
  bool hatched = false;
};

// A bar of a histogram, from `from` to `to` on the horizontal axis.
struct ChartBar {
  double from = 0.0;
  double to = 0.0;
  double value = 0.0;
};

// A value of the horizontal axis marked by a dashed vertical rule and a
// label above the plot.
struct ChartMark {
  double x = 0.0;
  std::string label;
};

struct Chart {
  // Names the chart's clip path and hatching inside the page: unique among
  // the charts of one page, letters, digits and '-' only.
  std::string id = "chart";
  std::string title;  // the chart's accessible title, drawn above it
  ChartAxis x;
  ChartAxis y;
  std::vector<ChartBand> bands;
  // Legend texts of the band kinds: one entry per (shade, hatched) pair used.
  std::vector<std::pair<ChartBand, std::string>> band_legend;
  std::vector<ChartBar> bars;
  std::string bars_label;  // legend text of the bars
  std::vector<ChartLine> lines;
  std::vector<ChartMark> marks;
  std::string marks_label;  // legend text of the marked values
};

// Tick values covering low..high in steps of 1, 2 or 5 times a power of ten,
// about `target` of them: the first at or below `low`, the last at or above
// `high`. REQUIRES: low and high finite; target >= 2.
std::vector<double> ChartTicks(double low, double high, int target);

// The SVG element of `chart`, self-contained (no external fonts, styles or
// scripts). Texts are escaped. Values outside the axes are clipped to the
// plot area. Non-finite points and bars are left out.
std::string SvgChart(const Chart& chart);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_SVG_CHART_HPP_
