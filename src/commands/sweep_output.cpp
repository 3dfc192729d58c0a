/*
 * Drives a sweep to its end and writes its rows as csv, json, text or html through one output
 * buffer. Writer::Run calls Start once, then Row after each successful Next of the run, then End;
 * Row reads the run's current design, index and skip reason, so it depends on that Next. The text
 * and html tables take their figures from kSummaries by position, and the html charts use the last
 * three of them. For html, Start also decides whether to chart and how densely to sample, Row
 * gathers the points, and End draws them.
 */
#include "commands/sweep_output.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/season_warnings.hpp"
#include "commands/exit_status.hpp"
#include "export/figure_columns.hpp"
#include "export/html_page.hpp"
#include "export/json_text.hpp"
#include "export/output_buffer.hpp"
#include "export/svg_chart.hpp"
#include "text/number_format.hpp"

namespace barnvent {

namespace {

// The points kept for the charts of an html sweep: at most this many,
// evenly spread over the run, so that memory stays bounded.
constexpr std::uint64_t kMaxChartPoints = 2000;

// A summary figure of the text and html tables: its heading, unit and the
// results screen's format.
struct Summary {
  std::string_view heading;
  // Empty for a figure without a unit: it is then neither converted nor given a unit in the
  // heading.
  std::optional<Quantity> quantity;
  int width;
  int decimals;
};
// The order is shared with the array in SummaryValue and with the charts, which skip the first
// entry. A change here has to be made in those places too.
constexpr Summary kSummaries[] = {
    {"average flow", Quantity::kAirFlow, 8, 2},
    {"duty factor", std::nullopt, 7, 4},
    {"average VER", Quantity::kVer, 7, 2},
    {"yearly cost", Quantity::kCost, 8, 2},
};

// Gives no value when the design has no result, the figure is missing, or it is infinite or not a
// number, so callers can format or plot what they get without further tests.
std::optional<double> SummaryValue(const DesignData& d, std::size_t i, UnitSystem units) {
  if (!d.HasResult) return std::nullopt;
  const std::optional<double> values[] = {d.AverageFlow, d.OverallDuty, d.AverageVer, d.YearlyCost};
  const std::optional<double> v = values[i];
  if (!v || !std::isfinite(*v)) return std::nullopt;
  return kSummaries[i].quantity ? ToUnits(*kSummaries[i].quantity, units, *v) : *v;
}

std::string SummaryText(const DesignData& d, std::size_t i, UnitSystem units) {
  const std::optional<double> v = SummaryValue(d, i, units);
  return v ? FormatReal(*v, kSummaries[i].width, kSummaries[i].decimals)
           : std::string(kUndefinedFigure);
}

std::string ValueText(const SweepRun& run, std::size_t d) {
  const SweepDimension& dimension = run.dimensions()[d];
  const std::uint64_t i = run.index()[d];
  // A dimension holds either numbers or locations, and the index counts into whichever it has.
  if (!dimension.numbers) return dimension.locations[i].label;
  // The shortest form of a double takes at most 24 characters, so the buffer is large enough.
  // to_chars writes no terminator; the string is built from the two pointers.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, dimension.numbers->At(i));
  return {buffer, result.ptr};
}

std::string WarningsText(const DesignData& d) {
  std::string text;
  for (const SeasonWarning& warning : SeasonWarnings(d)) {
    if (!text.empty()) text += "; ";
    text += warning.text;
  }
  return text;
}

// `text` padded on the left to `width` characters (not bytes: unit labels
// hold UTF-8 signs such as the degree).
std::string PadToWidth(std::string_view text, int width) {
  int characters = 0;
  for (const char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted. "°C" is three bytes but
    // two characters, so a width of 12 adds 10 blanks, where counting bytes would add 9.
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++characters;
  }
  // Text wider than `width` is returned whole, never cut.
  return std::string(static_cast<std::size_t>(std::max(0, width - characters)), ' ') +
         std::string(text);
}

std::string UnitHeading(const Summary& summary, UnitSystem units) {
  return summary.quantity ? std::string(UnitLabel(*summary.quantity, units)) : std::string();
}

// Serves one run in one format: the chart state is never reset. It keeps references to the run and
// the title, which must outlive it.
class Writer {
 public:
  Writer(SweepRun& run, UnitSystem units, const std::string& title, std::ostream& out)
      : run_(run), units_(units), title_(title), buffer_(out) {}

  // Writes the heading, then each row; false as soon as the output fails.
  bool Run(TableFormat format) {
    Start(format);
    bool first = true;
    // Next must succeed before Row is called, since Row reads the state it leaves behind. A failed
    // write ends the loop, so no further combinations are computed for an output that is gone.
    while (run_.Next()) {
      Row(format, first);
      // The first row goes out at once; the rest a block at a time.
      if ((first && !buffer_.Flush()) || !buffer_.ok()) return false;
      first = false;
    }
    End(format);
    // Sends what is still buffered, so a failure in the last block is reported too.
    return buffer_.Flush();
  }

 private:
  void Start(TableFormat format) {
    const auto& dimensions = run_.dimensions();
    switch (format) {
      case TableFormat::kCsv:
        // These columns must keep the order in which Row writes its fields: varied values,
        // figures, skipped, warnings.
        for (const SweepDimension& dimension : dimensions) {
          buffer_.CsvField(dimension.name.text);
          buffer_.Char(',');
        }
        for (const std::string& name : FigureColumnNames()) {
          buffer_.Text(name);
          buffer_.Char(',');
        }
        buffer_.Text("skipped,warnings\n");
        break;
      case TableFormat::kJson:
        // No line break here, because Row puts one before each object; a run without rows gives
        // "[" and "]" on two lines.
        buffer_.Text("[");
        break;
      case TableFormat::kText:
        TextHeading();
        break;
      case TableFormat::kHtml:
        HtmlHeading();
        break;
    }
  }

  void TextHeading() {
    std::string names;
    std::string units;
    for (const SweepDimension& dimension : run_.dimensions()) {
      // Row pads with the same ValueWidth and the same 12 for the figures; the columns line up
      // only while both places agree.
      const int width = ValueWidth(dimension);
      names += PadLeft(dimension.name.text, width) + "  ";
      // A location has no unit; its place in the units line is filled with blanks to keep the
      // later units under their columns.
      const std::optional<Quantity> quantity =
          dimension.numbers ? SweepQuantity(dimension.name.input) : std::nullopt;
      units +=
          PadToWidth(quantity ? UnitLabel(*quantity, units_) : std::string_view(), width) + "  ";
    }
    for (const Summary& summary : kSummaries) {
      names += PadLeft(summary.heading, 12);
      units += PadToWidth(UnitHeading(summary, units_), 12);
    }
    names += "  skipped";
    buffer_.Text(names + "\n");
    while (!units.empty() && units.back() == ' ') units.pop_back();
    buffer_.Text(units + "\n");
  }

  static int ValueWidth(const SweepDimension& dimension) {
    int width = std::max(10, static_cast<int>(dimension.name.text.size()));
    for (const SweepLocation& location : dimension.locations) {
      // Sizes are in bytes, never fewer than the characters PadToWidth counts, so a label with
      // UTF-8 signs may widen the column but still fits it.
      width = std::max(width, static_cast<int>(location.label.size()));
    }
    return width;
  }

  void HtmlHeading() {
    buffer_.Text(HtmlPageStart("Sweep of " + title_));
    std::vector<std::string> header;
    for (const SweepDimension& dimension : run_.dimensions()) header.push_back(dimension.name.text);
    for (const Summary& summary : kSummaries) {
      const std::string unit = UnitHeading(summary, units_);
      header.push_back(std::string(summary.heading) + (unit.empty() ? "" : " (" + unit + ")"));
    }
    header.emplace_back("skipped");
    header.emplace_back("warnings");
    buffer_.Text(HtmlTableStart(std::to_string(run_.Total()) + " combinations", header));
    // Charts need one varied number as their x axis; a location, or a second dimension, turns them
    // off.
    charted_ = run_.dimensions().size() == 1 && run_.dimensions()[0].numbers.has_value();
    // Rounded up, so that the limit holds: 5000 combinations give (5000 + 1999) / 2000 = 3, so
    // rows 0, 3, 6 and so on are sampled, 1667 at most. The lower bound of 1 keeps `row_ %
    // stride_` from dividing by zero.
    stride_ = std::max<std::uint64_t>(1, (run_.Total() + kMaxChartPoints - 1) / kMaxChartPoints);
  }

  void Row(TableFormat format, bool first) {
    const DesignData& d = run_.design();
    const std::size_t count = run_.dimensions().size();
    switch (format) {
      case TableFormat::kCsv:
        for (std::size_t i = 0; i < count; ++i) {
          const SweepDimension& dimension = run_.dimensions()[i];
          if (dimension.numbers) {
            buffer_.Number(dimension.numbers->At(run_.index()[i]));
          } else {
            buffer_.CsvField(dimension.locations[run_.index()[i]].label);
          }
          buffer_.Char(',');
        }
        // Has to yield as many fields as FigureColumnNames gives headings, also for a skipped row,
        // or the last two columns shift.
        AppendFigureFields(buffer_, d, units_);
        buffer_.Char(',');
        buffer_.CsvField(run_.skipped());
        // The comma is written even when no warnings follow, so that the number of fields stays
        // the same.
        buffer_.Char(',');
        if (d.HasResult) buffer_.CsvField(WarningsText(d));
        buffer_.Char('\n');
        break;
      case TableFormat::kJson:
        // The comma goes before each object but the first, as the writer cannot know which row is
        // the last.
        buffer_.Text(first ? "\n{\"values\":{" : ",\n{\"values\":{");
        for (std::size_t i = 0; i < count; ++i) {
          const SweepDimension& dimension = run_.dimensions()[i];
          if (i > 0) buffer_.Char(',');
          buffer_.Text(JsonString(dimension.name.text));
          buffer_.Char(':');
          if (dimension.numbers) {
            buffer_.Number(dimension.numbers->At(run_.index()[i]));
          } else {
            buffer_.Text(JsonString(dimension.locations[run_.index()[i]].label));
          }
        }
        buffer_.Text("},\"results\":");
        AppendJsonResults(buffer_, d, units_);
        buffer_.Text(",\"warnings\":[");
        if (d.HasResult) {
          bool first_warning = true;
          for (const SeasonWarning& warning : SeasonWarnings(d)) {
            if (!first_warning) buffer_.Char(',');
            buffer_.Text(JsonString(warning.text));
            first_warning = false;
          }
        }
        buffer_.Text("],\"skipped\":");
        // An empty reason means the combination was evaluated, and becomes null instead of an
        // empty string.
        buffer_.Text(run_.skipped().empty() ? std::string("null") : JsonString(run_.skipped()));
        buffer_.Char('}');
        break;
      case TableFormat::kText: {
        std::string line;
        for (std::size_t i = 0; i < count; ++i) {
          line += PadToWidth(ValueText(run_, i), ValueWidth(run_.dimensions()[i])) + "  ";
        }
        for (std::size_t i = 0; i < std::size(kSummaries); ++i) {
          // A skipped row keeps blank cells of the same width, so its reason still stands under
          // the "skipped" heading. In an evaluated row a figure without a value shows
          // kUndefinedFigure instead.
          line += PadLeft(run_.skipped().empty() ? SummaryText(d, i, units_) : "", 12);
        }
        if (!run_.skipped().empty()) line += "  " + std::string(run_.skipped());
        while (!line.empty() && line.back() == ' ') line.pop_back();
        buffer_.Text(line + "\n");
        break;
      }
      case TableFormat::kHtml: {
        std::vector<std::string> cells;
        for (std::size_t i = 0; i < count; ++i) cells.push_back(ValueText(run_, i));
        for (std::size_t i = 0; i < std::size(kSummaries); ++i) {
          cells.push_back(run_.skipped().empty() ? SummaryText(d, i, units_) : "");
        }
        cells.emplace_back(run_.skipped());
        cells.push_back(d.HasResult ? WarningsText(d) : "");
        // Leading blanks of the fixed-width formats mean nothing in a cell.
        for (std::string& cell : cells) cell.erase(0, cell.find_first_not_of(' '));
        buffer_.Text(HtmlTableRow(cells));
        // Rows are sampled by position, skipped ones included. A sampled row without a result adds
        // no point, and no neighbour takes its place.
        if (charted_ && (row_ % stride_ == 0) && d.HasResult) {
          const double x = run_.dimensions()[0].numbers->At(run_.index()[0]);
          for (std::size_t i = 0; i < 3; ++i) {
            // The average flow, entry 0, is not charted, so points_[i] belongs to kSummaries[i +
            // 1].
            const std::optional<double> v = SummaryValue(d, i + 1, units_);
            if (v) points_[i].emplace_back(x, *v);
          }
        }
        ++row_;
        break;
      }
    }
  }

  void End(TableFormat format) {
    switch (format) {
      case TableFormat::kCsv:
      case TableFormat::kText:
        break;
      case TableFormat::kJson:
        buffer_.Text("\n]\n");
        break;
      case TableFormat::kHtml:
        buffer_.Text(HtmlTableEnd());
        if (charted_) Charts();
        buffer_.Text(HtmlPageEnd());
        break;
    }
  }

  void Charts() {
    const SweepDimension& dimension = run_.dimensions()[0];
    const std::optional<Quantity> quantity = SweepQuantity(dimension.name.input);
    const std::string x_title =
        dimension.name.text +
        (quantity ? " (" + std::string(UnitLabel(*quantity, units_)) + ")" : std::string());
    // The axis ends come from the varied values, not from the points, so rows that were skipped or
    // not sampled do not shrink it. A first value of 30 and a last of 10 still give an axis from
    // 10 to 30.
    const double x_low = dimension.numbers->At(0);
    const double x_high = dimension.numbers->At(dimension.numbers->Count() - 1);
    for (std::size_t i = 0; i < 3; ++i) {
      const Summary& summary = kSummaries[i + 1];
      // A figure that never had a value gets no chart; front() below also relies on there being a
      // point.
      if (points_[i].empty()) continue;
      Chart chart;
      // Numbered by figure, not by charts drawn, so an id stays with its figure when another chart
      // is left out.
      chart.id = "sweep-" + std::to_string(i + 1);
      const std::string unit = UnitHeading(summary, units_);
      chart.title = std::string(summary.heading) + " against " + dimension.name.text;
      chart.x = {x_title, std::min(x_low, x_high), std::max(x_low, x_high)};
      double low = points_[i].front().second;
      double high = low;
      for (const auto& point : points_[i]) {
        low = std::min(low, point.second);
        high = std::max(high, point.second);
      }
      // The axis includes zero below positive figures: values from 12 to 18 give 0 to 18, values
      // from -3 to 5 give -3 to 5.
      chart.y = {std::string(summary.heading) + (unit.empty() ? "" : " (" + unit + ")"),
                 std::min(low, 0.0), high};
      chart.lines.push_back({std::string(summary.heading), points_[i], static_cast<int>(i)});
      buffer_.Text("<figure>" + SvgChart(chart) + "</figure>\n");
    }
  }

  SweepRun& run_;
  UnitSystem units_;
  const std::string& title_;
  OutputBuffer buffer_;
  bool charted_ = false;
  std::uint64_t stride_ = 1;
  // Counts html rows only; the other formats do not use it.
  std::uint64_t row_ = 0;
  // Pairs of varied value and figure, already in the output units: duty factor, average VER,
  // yearly cost.
  std::vector<std::pair<double, double>> points_[3];
};

}  // namespace

int WriteSweep(SweepRun& run, TableFormat format, UnitSystem units, const std::string& title,
               std::ostream& out, std::ostream& err) {
  Writer writer(run, units, title, out);
  // The run is left where it stopped on failure, and the message goes to `err` because `out` can
  // no longer take it.
  if (writer.Run(format)) return kExitDone;
  err << "barnvent: sweep: cannot write standard output\n";
  return kExitOutputError;
}

}  // namespace barnvent
