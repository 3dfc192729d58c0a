// The text report of a design: its inputs, then every figure of its results
// screen in the screen's own number formats, with labels and units, then its
// warnings. Plain ASCII lines of at most 80 columns for figures of ordinary
// size, readable in a terminal and in an e-mail.
#ifndef BARNVENT_EXPORT_TEXT_REPORT_HPP_
#define BARNVENT_EXPORT_TEXT_REPORT_HPP_

#include <ostream>

#include "export/design_report.hpp"
#include "text/units.hpp"

namespace barnvent {

// Writes the report of `report` to `out`. Layout, line by line:
//   "Design <name>", a blank line, "Inputs" and the inputs (numbers in their
//   shortest exact form), a blank line, "Results", then
//   "  Site pressure, kPa: " Real 0:3 and "  Air density, kg/m3: " Real 0:4;
//   "  Stage   Air flow, m3/s   VER, m3/skW" and per stage i:
//     Integer 7 (i), Real 17:2 (air flow at 12.5 Pa), Real 14:3 (VER);
//   "  Set point, C   Balance temperatures, C" and per set point i:
//     Real 14:1 (set point), Real 11:2 (T(i,i)), Real 8:2 (T(i,i+1));
//   "  Outdoor temperature range, C   Probability" and per range the line of
//     the results screen ("  minimum to " Real 7:2 " : ", Real 9:2 " to "
//     Real 7:2 " : ", Real 9:2 " to maximum : ") followed by Real 8:6;
//   "  Average ventilation rate, m3/s: " Real 8:2,
//   "  Duty factor:  " Real 7:4,
//   "  Yearly cost to ventilate: $" Real 8:2,
//   "  Average VER, m3/skW:  " Real 7:2;
//   a figure without a value is "n/a" right-justified in its field; without
//   any result, one line "  No results: ..." stands for the figures;
//   then "Warnings" and one line "  <text>" per warning, when there are any.
// With `units` US, every figure that has a unit is converted and labelled in
// it (text/units.hpp, the ASCII labels: "cfm", "cfm/W", "ft", "F",
// "BTU/h-F"); the heat coefficients are those of the same curve over F in
// BTU/h, and the fans' pressures are named in in. w.c.; the site pressure is
// in inHg and the air density in lb/ft3 with 5 decimals. Counts, hours,
// probabilities, the duty factor, the price and the cost are the same in
// both.
void WriteTextReport(const DesignReport& report, std::ostream& out,
                     UnitSystem units = UnitSystem::kSi);

}  // namespace barnvent

#endif  // BARNVENT_EXPORT_TEXT_REPORT_HPP_
