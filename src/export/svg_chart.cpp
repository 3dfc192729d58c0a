/*
 * Draws a chart as one SVG string of fixed width, with all styling in attributes. Tick values are
 * chosen first, and the axes run from the first tick to the last, so they may reach beyond the
 * limits asked for. The layout then goes from top to bottom: rows of mark labels set the top of
 * the plot, the plot sets the start of the legend, and the legend sets the total height. Since the
 * height stands in the opening tag, the legend is composed before any other markup. Later elements
 * cover earlier ones, so the order of appending matters.
 */
#include "export/svg_chart.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "export/html_text.hpp"

namespace barnvent {

namespace {

// The view box: 800 units wide; the height follows from what is drawn.
constexpr double kWidth = 800.0;
// The left margin holds the rotated axis title at 16 and the tick labels, which end 8 units before
// the axis.
constexpr double kLeft = 74.0;
constexpr double kRight = 24.0;
constexpr double kTitleBaseline = 22.0;
constexpr double kMarkRowsTop = 36.0;
constexpr double kMarkRowHeight = 14.0;
constexpr double kPlotHeight = 280.0;
constexpr double kLegendRowHeight = 20.0;
// A rough width of one character of the 11-unit sans-serif text, enough to
// keep labels apart.
constexpr double kCharWidth = 6.4;

// Indexed by a band's shade, from light to dark.
constexpr std::array<std::string_view, 3> kShades{"#f0f0f0", "#d6d6d6", "#bababa"};
// Indexed by style % 3; the empty entry means a solid line.
constexpr std::array<std::string_view, 3> kDashes{"", "8 4", "2 3"};

// Coordinates with one decimal, never "-0.0".
std::string Num(double value) {
  // Anything this small rounds to zero, and -0.04 would otherwise print as "-0.0".
  if (std::fabs(value) < 0.05) value = 0.0;
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return {buffer, result.ptr};
}

// Prints a tick with just the decimals its step needs: a step of 0.5 gives one, a step of 20 none.
// The small term added to the logarithm keeps a step such as 0.1 from gaining a decimal through
// rounding error.
std::string TickText(double value, double step) {
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  if (std::fabs(value) < step * 1e-9) value = 0.0;
  char buffer[48];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return {buffer, result.ptr};
}

// An estimate, not a measurement: "°F" is three bytes but two characters, so 12.8 units. Label
// rows, band labels and legend wrapping all rely on it.
double TextWidth(std::string_view text) {
  // Count characters, not bytes, of UTF-8 text.
  std::size_t characters = 0;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++characters;
  }
  return static_cast<double>(characters) * kCharWidth;
}

// Maps values linearly from [low, high] to drawing coordinates. `low` and `high` must differ.
// `from` may be greater than `to`, as on the vertical axis. With -20 to 40 mapped to 74 to 776,
// the value 10 lands at 425.
class Scale {
 public:
  Scale(double low, double high, double from, double to)
      : low_(low), high_(high), from_(from), to_(to) {}
  double operator()(double value) const {
    return from_ + (value - low_) / (high_ - low_) * (to_ - from_);
  }
  double Clamped(double value) const {
    const double at = (*this)(value);
    // The ends are sorted because std::clamp needs its lower bound first, and on the vertical axis
    // `from_` is the larger.
    return std::clamp(at, std::min(from_, to_), std::max(from_, to_));
  }

 private:
  double low_, high_, from_, to_;
};

// Appends a line's point symbol, centred on x, y. The shape repeats every three styles; from style
// 3 on, the outlined shapes get a heavier stroke.
void Marker(std::string& svg, int style, double x, double y) {
  const std::string stroke = style >= 3 ? "1.6" : "1.2";
  switch (style % 3) {
    case 0:
      svg += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + R"(" r="3.2" fill="#000"/>)";
      break;
    case 1:
      svg += "<rect x=\"" + Num(x - 3.2) + "\" y=\"" + Num(y - 3.2) +
             R"(" width="6.4" height="6.4" fill="#fff" stroke="#000" stroke-width=")" + stroke +
             "\"/>";
      break;
    default:
      svg += "<path d=\"M" + Num(x) + " " + Num(y - 4) + " L" + Num(x + 4) + " " + Num(y + 3) +
             " L" + Num(x - 4) + " " + Num(y + 3) + R"( Z" fill="#fff" stroke="#000" )" +
             "stroke-width=\"" + stroke + "\"/>";
  }
}

// Uses the same split as Marker: style 4 has the dashes of style 1 but width 3 instead of 2.
// `style` must not be negative, since its remainder is used as an array index.
std::string LineAttributes(int style) {
  std::string attributes = R"( fill="none" stroke="#000" stroke-width=")";
  attributes += style >= 3 ? "3" : "2";
  attributes += "\"";
  const std::string_view dash = kDashes[static_cast<std::size_t>(style % 3)];
  if (!dash.empty()) attributes += " stroke-dasharray=\"" + std::string(dash) + "\"";
  return attributes;
}

// The hatch refers to the pattern that SvgChart defines under the same id, so the two spellings
// must stay in step. Shades outside 0 to 2 take the nearest one.
std::string BandFill(const ChartBand& band, const std::string& id) {
  if (band.hatched) return "url(#" + id + "-hatch)";
  return std::string(kShades[static_cast<std::size_t>(std::clamp(band.shade, 0, 2))]);
}

// Escapes `text`, but `extra` goes into the tag as it is and must already be well-formed
// attributes. "start" is the SVG default and is not written.
std::string Text(double x, double y, std::string_view anchor, std::string_view text,
                 std::string_view extra = "") {
  std::string svg = "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\"";
  if (anchor != "start") svg += " text-anchor=\"" + std::string(anchor) + "\"";
  if (!extra.empty()) svg += " " + std::string(extra);
  svg += ">" + EscapeHtml(text) + "</text>";
  return svg;
}

// Puts each mark label in the first row where it does not run into the
// labels already there; returns the row of each mark.
std::vector<int> MarkRows(const std::vector<ChartMark>& marks, const Scale& x) {
  // The spans occupied in each row, as left and right ends.
  std::vector<std::vector<std::pair<double, double>>> taken;
  std::vector<int> rows;
  for (const ChartMark& mark : marks) {
    // Three units on each side keep neighbouring labels at least six apart.
    const double half = TextWidth(mark.label) / 2 + 3;
    const double at = x.Clamped(mark.x);
    std::size_t row = 0;
    // With four-character labels, half is 15.8. Marks at 100, 120 and 140 then take rows 0, 1 and
    // 0, as the third clears the first.
    for (; row < taken.size(); ++row) {
      const bool clear = std::none_of(taken[row].begin(), taken[row].end(), [&](const auto& span) {
        return at - half < span.second && at + half > span.first;
      });
      if (clear) break;
    }
    if (row == taken.size()) taken.emplace_back();
    taken[row].emplace_back(at - half, at + half);
    rows.push_back(static_cast<int>(row));
  }
  return rows;
}

}  // namespace

// Returns evenly spaced ticks that enclose the range, with a step of 1, 2 or 5 times a power of
// ten. `target` must be at least 2 and is only a guide. For 3 to 47 and target 9, the rough step
// is 5.5, the step becomes 10, and the ticks are 0, 10, up to 50.
std::vector<double> ChartTicks(double low, double high, int target) {
  if (high < low) std::swap(low, high);
  // A range without width would give a step of zero, so it is widened: 5 to 5 becomes 4 to 6.
  if (high - low < 1e-12 * std::max(1.0, std::fabs(low))) {
    const double pad = std::max(1.0, std::fabs(low) * 0.1);
    low -= pad;
    high += pad;
  }
  const double rough = (high - low) / static_cast<double>(target - 1);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // Holds when even 5 times the power is too small.
  double step = 10.0 * power;
  for (const double factor : {1.0, 2.0, 5.0}) {
    if (factor * power >= rough * (1 - 1e-9)) {
      step = factor * power;
      break;
    }
  }
  // Rounds outwards; the tolerance keeps a limit that already lies on a tick from adding another
  // one.
  const double first = std::floor(low / step + 1e-9);
  const double last = std::ceil(high / step - 1e-9);
  std::vector<double> ticks;
  // Multiplying the index avoids the error that repeated adding of the step would build up.
  for (double i = first; i <= last; i += 1.0) ticks.push_back(i * step);
  return ticks;
}

std::string SvgChart(const Chart& chart) {
  const std::vector<double> x_ticks = ChartTicks(chart.x.low, chart.x.high, 9);
  const std::vector<double> y_ticks = ChartTicks(chart.y.low, chart.y.high, 6);
  const double x_step = x_ticks[1] - x_ticks[0];
  const double y_step = y_ticks[1] - y_ticks[0];
  const Scale x(x_ticks.front(), x_ticks.back(), kLeft, kWidth - kRight);

  // Needs the horizontal scale, and must come before the vertical one, because the number of rows
  // moves the plot down.
  const std::vector<int> mark_rows = MarkRows(chart.marks, x);
  const int row_count =
      chart.marks.empty() ? 0 : *std::max_element(mark_rows.begin(), mark_rows.end()) + 1;
  // Two rows of labels put the top at 36 + 28 + 8 = 72 and the bottom at 352.
  const double plot_top = kMarkRowsTop + row_count * kMarkRowHeight + 8.0;
  const double plot_bottom = plot_top + kPlotHeight;
  // SVG coordinates grow downwards, so the lowest tick maps to the bottom edge.
  const Scale y(y_ticks.front(), y_ticks.back(), plot_bottom, plot_top);

  // The legend: one entry per line, the bars, each band kind and the marks,
  // flowing left to right in rows.
  struct Entry {
    std::string sample;
    std::string text;
  };
  std::vector<Entry> entries;
  for (const ChartLine& line : chart.lines) {
    // Samples are drawn around their own origin and moved into place by the group's translate
    // below.
    std::string sample =
        R"(<line x1="0" y1="0" x2="30" y2="0")" + LineAttributes(line.style) + "/>";
    Marker(sample, line.style, 15, 0);
    entries.push_back({sample, line.label});
  }
  if (!chart.bars.empty() && !chart.bars_label.empty()) {
    entries.push_back(
        {"<rect x=\"4\" y=\"-6\" width=\"22\" height=\"12\" fill=\"#bdbdbd\" "
         "stroke=\"#000\" stroke-width=\"0.8\"/>",
         chart.bars_label});
  }
  for (const auto& [band, text] : chart.band_legend) {
    entries.push_back({R"(<rect x="4" y="-6" width="22" height="12" fill=")" +
                           BandFill(band, chart.id) + R"(" stroke="#000" stroke-width="0.5"/>)",
                       text});
  }
  if (!chart.marks.empty() && !chart.marks_label.empty()) {
    entries.push_back(
        {"<line x1=\"15\" y1=\"-8\" x2=\"15\" y2=\"8\" stroke=\"#000\" "
         "stroke-width=\"1\" stroke-dasharray=\"4 3\"/>",
         chart.marks_label});
  }
  const double legend_top = plot_bottom + 62.0;
  std::string legend;
  double legend_x = kLeft;
  double legend_y = legend_top;
  for (const Entry& entry : entries) {
    // The sample takes 38 units and the gap after the text 20, so a 20-character entry needs 186;
    // three fit in a row and the fourth wraps.
    const double width = 38.0 + TextWidth(entry.text) + 20.0;
    // An entry at the start of a row never wraps, so one that is too wide leaves no empty row.
    if (legend_x > kLeft && legend_x + width > kWidth - kRight) {
      legend_x = kLeft;
      legend_y += kLegendRowHeight;
    }
    legend += "<g transform=\"translate(" + Num(legend_x) + " " + Num(legend_y) + ")\">" +
              entry.sample + Text(38, 4, "start", entry.text) + "</g>";
    legend_x += width;
  }
  // Without a legend, the drawing ends just below the horizontal axis title.
  const double height = (entries.empty() ? legend_top - 20.0 : legend_y + 14.0);

  // The ids built from chart.id are shared by the whole page, so each chart needs its own. The id
  // goes into the markup unescaped.
  const std::string clip = chart.id + "-plot";
  std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" class="chart" viewBox="0 0 )" +
                    Num(kWidth) + " " + Num(height) + R"(" width="100%" role="img" )" +
                    "aria-labelledby=\"" + chart.id + R"(-title" font-family="sans-serif" )" +
                    "font-size=\"11\">";
  svg += "<title id=\"" + chart.id + "-title\">" + EscapeHtml(chart.title) + "</title>";
  svg += "<defs><clipPath id=\"" + clip + "\"><rect x=\"" + Num(kLeft) + "\" y=\"" + Num(plot_top) +
         "\" width=\"" + Num(kWidth - kLeft - kRight) + "\" height=\"" + Num(kPlotHeight) +
         "\"/></clipPath>";
  svg += "<pattern id=\"" + chart.id +
         "-hatch\" width=\"6\" height=\"6\" patternUnits=\"userSpaceOnUse\" "
         "patternTransform=\"rotate(45)\"><rect width=\"6\" height=\"6\" fill=\"#fff\"/>"
         "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"6\" stroke=\"#444\" stroke-width=\"1.4\"/>"
         "</pattern></defs>";
  svg += Text(kLeft, kTitleBaseline, "start", chart.title, R"(font-size="14" font-weight="bold")");

  // Bands and bars first, so that grid, lines and marks are drawn over them.
  svg += "<g clip-path=\"url(#" + clip + ")\">";
  for (const ChartBand& band : chart.bands) {
    // NaN and infinity have no place on the axis, so such a band is skipped.
    if (!std::isfinite(band.from) || !std::isfinite(band.to)) continue;
    // Sorting the ends keeps the width from going negative; clamping cuts the band at the plot's
    // edges.
    const double left = x.Clamped(std::min(band.from, band.to));
    const double right = x.Clamped(std::max(band.from, band.to));
    svg += R"(<rect class="band" x=")" + Num(left) + "\" y=\"" + Num(plot_top) + "\" width=\"" +
           Num(right - left) + "\" height=\"" + Num(kPlotHeight) + "\" fill=\"" +
           BandFill(band, chart.id) + "\"/>";
    // A label that would not fit inside its band is left out.
    if (!band.label.empty() && right - left >= TextWidth(band.label) + 4) {
      svg += Text((left + right) / 2, plot_top + 14, "middle", band.label,
                  band.hatched ? R"(stroke="#fff" stroke-width="3" paint-order="stroke")" : "");
    }
  }
  // The grid lies over the bands but under the bars and lines that follow.
  for (const double tick : y_ticks) {
    svg += "<line x1=\"" + Num(kLeft) + "\" y1=\"" + Num(y(tick)) + "\" x2=\"" +
           Num(kWidth - kRight) + "\" y2=\"" + Num(y(tick)) +
           R"(" stroke="#999" stroke-width="0.5" stroke-dasharray="1 2"/>)";
  }
  for (const ChartBar& bar : chart.bars) {
    if (!std::isfinite(bar.from) || !std::isfinite(bar.to) || !std::isfinite(bar.value)) continue;
    const double left = x.Clamped(std::min(bar.from, bar.to));
    const double right = x.Clamped(std::max(bar.from, bar.to));
    // Bars grow from zero, upwards or downwards. If zero is off the axis, the clamp makes them
    // start at the plot's edge.
    const double top = y.Clamped(std::max(bar.value, 0.0));
    const double base = y.Clamped(std::min(bar.value, 0.0));
    svg += R"(<rect class="bar" x=")" + Num(left) + "\" y=\"" + Num(top) + "\" width=\"" +
           Num(right - left) + "\" height=\"" + Num(base - top) +
           R"(" fill="#bdbdbd" stroke="#000" stroke-width="0.8"/>)";
  }
  for (const ChartLine& line : chart.lines) {
    std::string points;
    for (const auto& [px, py] : line.points) {
      // A dropped point leaves no gap: its neighbours are joined directly.
      if (!std::isfinite(px) || !std::isfinite(py)) continue;
      if (!points.empty()) points += ' ';
      // Not clamped, which would bend the line; the clip path cuts it off instead.
      points += Num(x(px)) + "," + Num(y(py));
    }
    svg += R"(<polyline class="line" points=")" + points + "\"" + LineAttributes(line.style) + "/>";
    // Longer lines get no markers, as these would run together.
    if (line.points.size() <= 60) {
      for (const auto& [px, py] : line.points) {
        if (std::isfinite(px) && std::isfinite(py)) Marker(svg, line.style, x(px), y(py));
      }
    }
  }
  svg += "</g>";

  // Marks are drawn outside the clipped group because their labels and upper ends lie above the
  // plot. `mark_rows` runs parallel to chart.marks.
  for (std::size_t i = 0; i < chart.marks.size(); ++i) {
    const ChartMark& mark = chart.marks[i];
    if (!std::isfinite(mark.x)) continue;
    // A mark beyond the axis is shown at the nearest edge.
    const double at = x.Clamped(mark.x);
    const double label_y = kMarkRowsTop + mark_rows[i] * kMarkRowHeight + 10.0;
    svg += R"(<line class="mark" x1=")" + Num(at) + "\" y1=\"" + Num(label_y + 3) + "\" x2=\"" +
           Num(at) + "\" y2=\"" + Num(plot_bottom) +
           R"(" stroke="#000" stroke-width="1" stroke-dasharray="4 3"/>)";
    // The white outline is painted beneath the letters, so that they stay readable over lines.
    svg += Text(at, label_y, "middle", mark.label,
                R"(stroke="#fff" stroke-width="3" paint-order="stroke")");
  }

  // The axes, their ticks, tick labels and titles.
  svg += "<path d=\"M" + Num(kLeft) + " " + Num(plot_top) + " V" + Num(plot_bottom) + " H" +
         Num(kWidth - kRight) + R"(" fill="none" stroke="#000" stroke-width="1.2"/>)";
  for (const double tick : x_ticks) {
    svg += "<line x1=\"" + Num(x(tick)) + "\" y1=\"" + Num(plot_bottom) + "\" x2=\"" +
           Num(x(tick)) + "\" y2=\"" + Num(plot_bottom + 5) + R"(" stroke="#000"/>)";
    svg += Text(x(tick), plot_bottom + 18, "middle", TickText(tick, x_step), "class=\"tick\"");
  }
  for (const double tick : y_ticks) {
    svg += "<line x1=\"" + Num(kLeft - 5) + "\" y1=\"" + Num(y(tick)) + "\" x2=\"" + Num(kLeft) +
           "\" y2=\"" + Num(y(tick)) + R"(" stroke="#000"/>)";
    // Four units down centres the digits roughly on their tick.
    svg += Text(kLeft - 8, y(tick) + 4, "end", TickText(tick, y_step), "class=\"tick\"");
  }
  svg += Text((kLeft + kWidth - kRight) / 2, plot_bottom + 40, "middle", chart.x.title,
              "font-size=\"12\"");
  const double middle = (plot_top + plot_bottom) / 2;
  // Turning about the text's own anchor point keeps it in place beside the middle of the plot.
  svg += Text(16, middle, "middle", chart.y.title,
              R"(font-size="12" transform="rotate(-90 16 )" + Num(middle) + ")\"");
  svg += legend;
  svg += "</svg>";
  return svg;
}

}  // namespace barnvent
