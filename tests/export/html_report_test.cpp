/*
 * Turns the built-in design template into a report and checks what is drawn from it, first as
 * chart data and then as a finished page. The chart tests compare bands, lines and marks with the
 * report's own record, so they check that the figures reach the right place, while literal values
 * pin the template's results. The page test writes two reports into one stream and searches the
 * text.
 */
#include "export/html_report.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "data/file_system.hpp"
#include "design/design_reader.hpp"
#include "design/design_template.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

// The template design: three stages, set points 12 and 18, South Bend.
DesignReport TemplateReport() {
  testing::TempDir folder;
  PosixFileSystem fs(folder.path());
  return MakeDesignReport("barn.toml", ParseDesign(DesignTemplateText(), "barn.toml", fs));
}

TEST(HtmlReport, RateChartHasStageBandsSwitchingRangesAndSetPoints) {
  const DesignReport report = TemplateReport();
  const DesignData& d = report.record;
  // The expectations below read computed temperatures and flows, so the test stops here if the
  // design gave no result.
  ASSERT_TRUE(d.HasResult);
  const Chart chart = VentilationChart(report, 1);
  // Bands: stage 1, switch 1-2, stage 2, switch 2-3, stage 3.
  ASSERT_EQ(chart.bands.size(), 5U);
  EXPECT_EQ(chart.bands[0].label, "stage 1");
  // BalanceTemp is indexed by set point, then stage. Stage 1 ends at [1][1] and stage 2 starts at
  // [1][2]; the hatched band fills the gap between them, so neighbouring bands share an edge.
  EXPECT_EQ(chart.bands[0].to, d.BalanceTemp[1][1]);
  EXPECT_TRUE(chart.bands[1].hatched);
  EXPECT_EQ(chart.bands[1].from, d.BalanceTemp[1][1]);
  EXPECT_EQ(chart.bands[1].to, d.BalanceTemp[1][2]);
  EXPECT_EQ(chart.bands[2].label, "stage 2");
  EXPECT_EQ(chart.bands[2].from, d.BalanceTemp[1][2]);
  EXPECT_EQ(chart.bands[2].to, d.BalanceTemp[2][2]);
  EXPECT_TRUE(chart.bands[3].hatched);
  EXPECT_EQ(chart.bands[4].label, "stage 3");
  EXPECT_EQ(chart.bands[4].from, d.BalanceTemp[2][3]);
  // The rate: each stage's air flow over its band.
  ASSERT_EQ(chart.lines.size(), 1U);
  const auto& points = chart.lines[0].points;
  // Two points for each of the three stages, its start and its end. Points 1 and 2 are therefore
  // the end of stage 1 and the start of stage 2, and the line between them crosses the hatched
  // band.
  ASSERT_EQ(points.size(), 6U);
  EXPECT_EQ(points[1], std::make_pair(d.BalanceTemp[1][1], d.StageFlow[2][1]));
  EXPECT_EQ(points[2], std::make_pair(d.BalanceTemp[1][2], d.StageFlow[2][2]));
  EXPECT_EQ(points[5].second, d.StageFlow[2][3]);
  // The set points, marked with their values.
  ASSERT_EQ(chart.marks.size(), 2U);
  EXPECT_EQ(chart.marks[0].x, 12.0);
  // The literal is split before the C because a hex escape takes every hex digit that follows:
  // \xB0C would be read as one number.
  EXPECT_EQ(chart.marks[0].label,
            "set point 1: 12.0 \xC2\xB0"
            "C");
  EXPECT_EQ(chart.marks[1].x, 18.0);
  EXPECT_EQ(chart.x.title,
            "Outdoor temperature (\xC2\xB0"
            "C)");
  EXPECT_EQ(chart.y.title, "Ventilation rate (m3/s)");
}

TEST(HtmlReport, BinChartHasTheHoursAndTheBalanceTemperaturesOnTheSameAxis) {
  const DesignReport report = TemplateReport();
  const Chart bins = BinHoursChart(report, 1);
  const Chart rate = VentilationChart(report, 1);
  EXPECT_EQ(bins.x.low, rate.x.low);
  EXPECT_EQ(bins.x.high, rate.x.high);
  ASSERT_EQ(bins.bars.size(), 15U);
  // The template's South Bend hours and bins.
  const double hours[] = {0, 5, 61, 186, 458, 1132, 1247, 1140, 1067, 1273, 1415, 627, 137, 12, 0};
  for (int b = 0; b < 15; ++b) {
    EXPECT_EQ(bins.bars[static_cast<std::size_t>(b)].value, hours[b]) << "bin " << b + 1;
    // Upper edges rise by 5 from -25, so the second bin ends at -20 and the fourteenth at 40. The
    // last is the exception: it runs on to 50, not 45.
    EXPECT_EQ(bins.bars[static_cast<std::size_t>(b)].to, b == 14 ? 50.0 : -25.0 + 5.0 * b)
        << "bin " << b + 1;
  }
  EXPECT_EQ(bins.bars[0].from, -30.0);
  // Two balance temperatures for each of the two set points; the first and last marks are the
  // outermost.
  ASSERT_EQ(bins.marks.size(), 4U);
  EXPECT_EQ(bins.marks[0].label, "T1,1 11.77");
  EXPECT_EQ(bins.marks[3].label, "T2,3 17.98");
  EXPECT_EQ(bins.marks[3].x, report.record.BalanceTemp[2][3]);
  EXPECT_EQ(bins.y.title, "Hours per year (h)");
}

TEST(HtmlReport, PageHoldsInputsFiguresWarningsAndTwoChartsPerDesign) {
  std::vector<DesignReport> reports{TemplateReport(), TemplateReport()};
  // Both reports hold the same design, so only the name tells them apart, and it carries
  // characters that must be escaped.
  reports[1].name = "<other> & \"b\".toml";
  std::ostringstream out;
  WriteHtmlReport(reports, out);
  const std::string page = out.str();
  std::size_t charts = 0;
  for (std::size_t at = page.find("<svg "); at != std::string::npos;
       at = page.find("<svg ", at + 1)) {
    ++charts;
  }
  EXPECT_EQ(charts, 4U);
  // The ids carry the report's position, which keeps them distinct when several designs share a
  // page.
  for (const char* id :
       {"id=\"rate-1-plot\"", "id=\"bins-1-plot\"", "id=\"rate-2-plot\"", "id=\"bins-2-plot\""}) {
    EXPECT_NE(page.find(id), std::string::npos) << id;
  }
  // The README's results screen figures, in its formats.
  for (const char* figure : {">13.86<", ">0.4178<", ">1643.01<", ">7.39<", ">11.77<", ">17.98<",
                             ">0.525760<", ">0.308962<", ">33.18<", ">8.132<"}) {
    // The enclosing > and < make the figure an element's whole text, so 7.39 is not found inside a
    // longer number such as 17.392.
    EXPECT_NE(page.find(figure), std::string::npos) << figure;
  }
  EXPECT_NE(page.find("Design &lt;other&gt; &amp; &quot;b&quot;.toml"), std::string::npos);
  EXPECT_EQ(page.find("<other>"), std::string::npos);
}

}  // namespace
}  // namespace barnvent
