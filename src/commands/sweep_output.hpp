// Writing a sweep as it runs: one row per combination, in the order of the
// run, each written before the next is computed, through a fixed buffer.
//
//   csv:  a heading line: the varied names, the figure columns of `report`
//         from `stages` on, `skipped`; then one line per combination, the
//         values as given and the figures in their shortest round-trip
//         form, empty where a figure has no value or the row was skipped.
//   json: an array of {"values": {NAME: value, ...}, "results": {...} or
//         null, "skipped": null or "why"}, the results as `report` writes
//         them.
//   text: a table of the varied values and the four summary figures in the
//         results screen's formats, with a line of units under the heading.
//   html: a page with the same table and, when one number is varied, charts
//         of the duty factor, the average VER and the yearly cost against it.
#ifndef BARNVENT_COMMANDS_SWEEP_OUTPUT_HPP_
#define BARNVENT_COMMANDS_SWEEP_OUTPUT_HPP_

#include <ostream>
#include <string>

#include "commands/table_format.hpp"
#include "sweep/sweep_run.hpp"
#include "text/units.hpp"

namespace barnvent {

// Runs `run` to its end, writing every combination to `out` in `format`,
// figures in `units` (the varied values as given). `title` names the design
// (the page title of html). The first row reaches `out` as soon as it is
// computed; after that rows go out a block at a time. Returns 0, or 74 with
// a line on `err` as soon as `out` fails (a closed pipe): the run stops
// there.
int WriteSweep(SweepRun& run, TableFormat format, UnitSystem units, const std::string& title,
               std::ostream& out, std::ostream& err);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_SWEEP_OUTPUT_HPP_
