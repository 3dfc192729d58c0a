/*
 * Compares design files by reading them all, turning each into a report and handing the whole list
 * to one writer. The option checks come first, so wrong usage is refused before a file is opened.
 * The registration function keeps the parsed options in a shared object, which the command's
 * callback later passes to RunCompare.
 */
#include "commands/compare_command.hpp"

#include <memory>
#include <utility>

#include "commands/command_line.hpp"
#include "commands/design_files.hpp"
#include "commands/exit_status.hpp"
#include "commands/table_format.hpp"
#include "design/design.hpp"
#include "export/design_comparison.hpp"
#include "export/design_report.hpp"

namespace barnvent {

int RunCompare(const CompareOptions& options, FileSystem& fs, std::ostream& out,
               std::ostream& err) {
  const std::optional<TableFormat> format = ParseTableFormat(options.format);
  if (!format) {
    err << "barnvent: compare: unknown format '" << options.format << "' (text, csv, json, html)\n";
    return kExitUsage;
  }
  const std::optional<UnitSystem> units = ParseUnitSystem(options.units);
  if (!units) {
    err << "barnvent: compare: unknown units '" << options.units << "' (si, us)\n";
    return kExitUsage;
  }
  // The command line's required() is met by a single file, so the minimum of two is enforced here.
  if (options.files.size() < 2) {
    err << "barnvent: compare: needs two design files or more\n"
        << "Try 'barnvent compare --help' for more information.\n";
    return kExitUsage;
  }
  std::vector<Design> designs;
  // A failed file adds no design, so file names and designs are sure to line up by index only
  // after kExitDone.
  if (const int status = ReadDesignFiles(options.files, fs, err, designs); status != kExitDone) {
    return status;
  }

  std::vector<DesignReport> reports;
  for (std::size_t i = 0; i < designs.size(); ++i) {
    // Each design is moved out, so `designs` must not be read after this loop. The reports keep
    // the order of the files.
    reports.push_back(MakeDesignReport(options.files[i], std::move(designs[i])));
  }
  switch (*format) {
    case TableFormat::kText:
      WriteComparisonText(reports, options.changes_only, *units, out);
      break;
    case TableFormat::kCsv:
      WriteComparisonCsv(reports, options.changes_only, *units, out);
      break;
    case TableFormat::kJson:
      WriteComparisonJson(reports, options.changes_only, *units, out);
      break;
    case TableFormat::kHtml:
      WriteComparisonHtml(reports, options.changes_only, *units, out);
      break;
  }
  return kExitDone;
}

void AddCompareCommand(CLI::App& app, CommandContext& context) {
  // The options outlive this function because the callback holds a copy of the shared pointer;
  // `context` is held by reference and must outlive the command.
  auto options = std::make_shared<CompareOptions>();
  CLI::App* command = AddCommand(
      app, context, "compare", "designs side by side, with each figure's difference from the first",
      [options, &context] { return RunCompare(*options, context.fs, context.out, context.err); });
  command->add_option("files", options->files, "two or more design files (TOML)")
      ->type_name("FILE.toml")
      ->required();
  command->add_option("--format", options->format, "text (the default), csv, json or html")
      ->check(CLI::IsMember({"text", "csv", "json", "html"}))
      ->type_name("FORMAT");
  command->add_option("--units", options->units, "si (the default) or us: the units of the figures")
      ->type_name("UNITS");
  command->add_flag("--changes-only", options->changes_only,
                    "leave out the rows that are the same in every design");
}

}  // namespace barnvent
