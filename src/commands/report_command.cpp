/*
 * Prints either a design template or the results of design files. The usage checks run first, and
 * every file is read before output starts, so a bad file leaves `out` empty. The html format
 * gathers all the reports for one call of its writer, while csv, json and text make and write one
 * report at a time. Parsing fills a shared options object, and the callback converts the units
 * text before it calls RunReport.
 */
#include "commands/report_command.hpp"

#include <memory>

#include "commands/design_files.hpp"
#include "commands/exit_status.hpp"
#include "design/design.hpp"
#include "design/design_template.hpp"
#include "export/csv_report.hpp"
#include "export/design_report.hpp"
#include "export/html_report.hpp"
#include "export/json_report.hpp"
#include "export/text_report.hpp"

namespace barnvent {

int RunReport(const ReportOptions& options, FileSystem& fs, std::ostream& out, std::ostream& err) {
  // The template needs no design, so this branch ends before the format or the units are looked
  // at.
  if (options.template_only) {
    if (!options.files.empty()) {
      err << "barnvent: report --template takes no design file\n"
          << "Try 'barnvent report --help' for more information.\n";
      return kExitUsage;
    }
    out << DesignTemplateText();
    return kExitDone;
  }
  // The html page draws its figures and charts in the program's own units
  // only; a request for others is refused rather than quietly ignored.
  if (options.format == "html" && options.units != UnitSystem::kSi) {
    err << "barnvent: report: --format html writes SI units only\n"
        << "Try 'barnvent report --help' for more information.\n";
    return kExitUsage;
  }
  std::vector<Design> designs;
  if (const int status = ReadDesignFiles(options.files, fs, err, designs); status != kExitDone) {
    return status;
  }

  if (options.format == "html") {
    std::vector<DesignReport> reports;
    for (std::size_t i = 0; i < designs.size(); ++i) {
      reports.push_back(MakeDesignReport(options.files[i], std::move(designs[i])));
    }
    WriteHtmlReport(reports, out);
    return kExitDone;
  }
  // Written once ahead of the loop, so the rows of several files form one table under one header.
  if (options.format == "csv") WriteCsvHeader(out, options.units);
  JsonReportWriter json(out, options.units);
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const DesignReport report = MakeDesignReport(options.files[i], std::move(designs[i]));
    if (options.format == "csv") {
      WriteCsvRow(report, out, options.units);
      // CSV warnings go to `err`, which keeps `out` to the header and the rows for a program that
      // reads them.
      for (const SeasonWarning& warning : report.warnings) {
        err << report.name << ": warning: " << warning.text << '\n';
      }
    } else if (options.format == "json") {
      json.Item(report);
    } else {
      // The blank line only separates reports: three files give two of them, with none before the
      // first.
      if (i > 0) out << '\n';
      WriteTextReport(report, out, options.units);
    }
  }
  if (options.format == "json") json.End();
  return kExitDone;
}

void AddReportCommand(CLI::App& app, CommandContext& context) {
  auto options = std::make_shared<ReportOptions>();
  auto units = std::make_shared<std::string>("si");
  CLI::App* command =
      AddCommand(app, context, "report", "the results of design files, without a terminal",
                 [options, units, &context] {
                   if (!options->template_only && options->files.empty()) {
                     // `files` cannot be marked required(), because --template goes without them,
                     // so the rule is applied here, where both options are known.
                     throw CLI::RequiredError("a design file (or --template)");
                   }
                   // The check on --units has already refused names that ParseUnitSystem does not
                   // know.
                   options->units = ParseUnitSystem(*units).value_or(UnitSystem::kSi);
                   return RunReport(*options, context.fs, context.out, context.err);
                 });
  command->description(
      "Print the inputs and results of each design file: as text with the\n"
      "results screen's figures, or as CSV or JSON with every figure at full\n"
      "precision. --template prints a commented design file to start from.");
  CLI::Option* files =
      command->add_option("files", options->files, "design files (TOML)")->type_name("FILE.toml");
  command->add_option("--format", options->format, "text (the default), csv, json or html")
      ->check(CLI::IsMember({"text", "csv", "json", "html"}))
      ->type_name("FORMAT");
  command
      ->add_option("--units", *units,
                   "si (the default: m3/s, m3/s per kW, C, ...) or us (cfm, cfm/W, F, ft, BTU/h)")
      ->check([](const std::string& text) {
        return ParseUnitSystem(text) ? std::string() : std::string("give si or us");
      })
      ->type_name("UNITS");
  // excludes() makes the parser refuse --template together with files; RunReport tests for it
  // again, which covers a direct call.
  command
      ->add_flag("--template", options->template_only,
                 "print a complete, commented design file and end")
      ->excludes(files);
}

}  // namespace barnvent
