// The printable HTML report of designs: one self-contained page (no scripts,
// fonts, images or style sheets from elsewhere) with, for each design, its
// inputs, every figure of its results screen in the screen's formats, its
// warnings, and two charts drawn as inline SVG on one outdoor temperature
// axis:
//   - the ventilation rate against the outdoor temperature: each stage's
//     band where it runs alone, the switching ranges between stages
//     (hatched), the rate (stage i's air flow where it runs alone, rising
//     across each switching range to the next stage's), and the set points
//     marked;
//   - the location's hours per bin as a histogram, with the balance
//     temperatures marked.
#ifndef BARNVENT_EXPORT_HTML_REPORT_HPP_
#define BARNVENT_EXPORT_HTML_REPORT_HPP_

#include <ostream>
#include <string>
#include <vector>

#include "export/design_report.hpp"
#include "export/svg_chart.hpp"

namespace barnvent {

// The two charts of `report`, with ids "rate-N" and "bins-N" for the N-th
// design of a page. REQUIRES: report.record.HasResult.
Chart VentilationChart(const DesignReport& report, int n);
Chart BinHoursChart(const DesignReport& report, int n);

// Writes the page of `reports` to `out`.
void WriteHtmlReport(const std::vector<DesignReport>& reports, std::ostream& out);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_HTML_REPORT_HPP_
