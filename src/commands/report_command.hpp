// `barnvent report FILE.toml... [--format text|csv|json|html]`: the results of
// design files without a terminal; `barnvent report --template`: a design
// file to start from.
#ifndef BARNVENT_COMMANDS_REPORT_COMMAND_HPP_
#define BARNVENT_COMMANDS_REPORT_COMMAND_HPP_

#include <ostream>
#include <string>
#include <vector>

#include "commands/command_line.hpp"
#include "data/file_system.hpp"
#include "text/units.hpp"

namespace barnvent {

struct ReportOptions {
  std::vector<std::string> files;
  std::string format = "text";  // text, csv, json or html
  bool template_only = false;
  UnitSystem units = UnitSystem::kSi;  // of the figures written
};

// Reads and checks every design file first: when one is not valid or cannot
// be read, one line per such file on `err` and nothing on `out`, status 65
// (a design or data file not valid) or 66 (a file that cannot be read; 66
// wins when both happen). Then writes the reports of all of them on `out`
// (export/text_report.hpp, csv_report.hpp, json_report.hpp, html_report.hpp); for csv, each
// warning goes to `err` as "FILE: warning: text" so that the rows stay
// clean. With template_only, writes the design template instead (64 when
// files are given as well). A fan model that a design gives no name is named
// after the catalogue where its figures are the catalogue's
// (commands/design_fan_names.hpp); a names file that cannot be read is one
// line on `err` and leaves the names out. Returns the exit status.
int RunReport(const ReportOptions& options, FileSystem& fs, std::ostream& out, std::ostream& err);

// Adds `barnvent report` to `app`.
void AddReportCommand(CLI::App& app, CommandContext& context);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_REPORT_COMMAND_HPP_
