/*
 * Imports a CSV fan table into the fan catalogue and lists the catalogue. An import parses the
 * letters, reads the table, loads the present catalogue, plans the changes and only then writes.
 * The plan also supplies the table printed afterwards, so a dry run shows the same rows as a real
 * one. Both commands lay out their figures with CatalogueTable, whose name column the caller must
 * size beforehand.
 */
#include "commands/fans_command.hpp"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "commands/command_line.hpp"
#include "commands/exit_status.hpp"
#include "data/data_file.hpp"
#include "data/runtime_error.hpp"
#include "fans/fan_catalogue.hpp"
#include "fans/fan_data_error.hpp"
#include "fans/fan_letters.hpp"
#include "fans/fan_names.hpp"
#include "fans/fan_table.hpp"
#include "text/number_format.hpp"

namespace barnvent {
namespace {

constexpr int kFigureWidth = 8;
constexpr const char* kLettersHelp =
    "one letter a to j (that model and the ones after it) or several, such as ace or a-c,h";

// The length of `text` in characters.
int Characters(const std::string& text) {
  // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a letter stored in two
  // bytes counts once. Counting bytes instead would leave the columns after an accented name out
  // of line.
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// Text as wide as `width` or wider comes back whole; max() keeps a negative difference from
// turning into a huge size_t.
std::string PadRight(const std::string& text, int width) {
  return text + std::string(static_cast<std::size_t>(std::max(0, width - Characters(text))), ' ');
}

// The fan catalogue's figures as a table: a heading line naming the six
// columns, then a row per model (or a row of what a model held before).
class CatalogueTable {
 public:
  CatalogueTable(UnitSystem units, int name_width) : units_(units), name_width_(name_width) {
    const std::array<std::string, 3> pressures =
        units == UnitSystem::kUs ? std::array<std::string, 3>{"0 in.", "0.05 in.", "0.10 in."}
                                 : std::array<std::string, 3>{"0 Pa", "12.5 Pa", "25 Pa"};
    // Three flows go in first, then three VERs; Row relies on that order to match each figure with
    // its column.
    for (const std::string& p : pressures) headings_.push_back("flow " + p);
    for (const std::string& p : pressures) headings_.push_back("VER " + p);
  }

  // "Air flow of one fan in m3/s, VER in m3/s per kW, at 0, 12.5 and 25 Pa"
  std::string Units() const {
    return std::string("Air flow of one fan in ") +
           std::string(UnitLabel(Quantity::kAirFlow, units_)) + ", VER in " +
           std::string(UnitLabel(Quantity::kVer, units_)) +
           (units_ == UnitSystem::kUs ? ", at 0, 0.05 and 0.10 in. w.c."
                                      : ", at 0, 12.5 and 25 Pa");
  }

  std::string Heading() const {
    std::string line = PadRight("model", 5) + "  " + PadRight("name", name_width_);
    // Row uses the same Width, which keeps figures under their headings: "flow 12.5 Pa" has 12
    // characters and gets a column of 12, while "VER 0 Pa" has 8, which is also the minimum.
    for (const std::string& heading : headings_) line += "  " + PadLeft(heading, Width(heading));
    return line + "\n";
  }

  // `label` in the model column, then `name` and the figures of model k of
  // `figures` (SI), shown in the table's units.
  std::string Row(const std::string& label, const std::string& name, const FanCatalog& figures,
                  int k) const {
    std::string line = PadRight(label, 5) + "  " + PadRight(name, name_width_);
    for (int i = 0; i < 6; ++i) {
      const bool flow = i < 3;
      // Pressures count from 1 in the figure tables: i = 0, 1, 2 reads FanFlow at p = 1, 2, 3, and
      // i = 3, 4, 5 reads FanVer at p = 1, 2, 3.
      const int p = flow ? i + 1 : i - 2;
      const double si = flow ? figures.FanFlow[p][k] : figures.FanVer[p][k];
      const Quantity quantity = flow ? Quantity::kAirFlow : Quantity::kVer;
      // cfm are whole numbers in US tables; the fan file's two decimals of
      // m3/s are about 21 cfm.
      const int decimals = flow && units_ == UnitSystem::kUs ? 0 : 2;
      line += "  " + PadLeft(FormatReal(ToUnits(quantity, units_, si), 0, decimals),
                             Width(headings_[static_cast<std::size_t>(i)]));
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line + "\n";
  }

 private:
  static int Width(const std::string& heading) {
    return std::max(kFigureWidth, static_cast<int>(heading.size()));
  }

  UnitSystem units_;
  int name_width_;
  std::vector<std::string> headings_;
};

// One line for a data file that failed: "Fan_VER.Dat:3: ..." for a number
// that is not valid, the system's reason otherwise.
std::string DataFileProblem(const RuntimeError& error, const std::string& what) {
  const std::string& place = error.place();
  if (error.code() == kInvalidNumber) {
    const std::size_t line = place.rfind(" line ");
    if (line != std::string::npos) {
      return place.substr(0, line) + ":" + place.substr(line + 6) +
             ": not a number where the fan file holds its figures";
    }
    return place + ": not a number where the fan file holds its figures";
  }
  if (error.code() == kFileNotFound) return place + ": no such file";
  return place + ": cannot " + what + ": " + std::strerror(error.code());
}

// A fan file that can be read but holds an invalid number is bad data; any other code counts as a
// file that cannot be read.
int StatusOfReadFailure(const RuntimeError& error) {
  return error.code() == kInvalidNumber ? kExitBadData : kExitCannotRead;
}

// The heading of a table for `catalogue`: where its figures come from.
std::string Source(const FanCatalogue& catalogue) {
  if (catalogue.folder_bytes) return catalogue.file_name;
  return catalogue.read_from + " (the installed catalogue: this folder has no " +
         catalogue.file_name + ")";
}

}  // namespace

int RunFansImport(const FansImportOptions& options, FileSystem& fs, std::ostream& out,
                  std::ostream& err) {
  std::vector<int> models;
  std::optional<int> row_limit;
  if (options.into.empty()) {
    // Without letters every model is a target, and `row_limit` stays unset.
    for (int k = 1; k <= kModels; ++k) models.push_back(k);
  } else {
    const std::optional<std::vector<int>> letters = ParseFanLetters(options.into);
    if (!letters) {
      err << "barnvent fans import: --into " << options.into << ": give " << kLettersHelp << "\n";
      return kExitUsage;
    }
    models = *letters;
    // One row per named model: `ace` names three models, so the limit is 3 and further rows are
    // left out.
    row_limit = static_cast<int>(models.size());
  }

  FanTable table;
  try {
    table = ReadFanTable(ReadDataFile(fs, options.file), options.file, row_limit);
  } catch (const RuntimeError& error) {
    err << DataFileProblem(error, "read") << "\n";
    return kExitCannotRead;
  } catch (const FanDataError& error) {
    err << error.what() << "\n";
    return kExitBadData;
  }

  FanCatalogue before;
  try {
    before = LoadFanCatalogue(fs, true);
  } catch (const RuntimeError& error) {
    err << DataFileProblem(error, "read") << "\n";
    return StatusOfReadFailure(error);
  } catch (const FanDataError& error) {
    err << error.what() << "\n";
    return kExitBadData;
  }
  const ImportPlan plan = PlanImport(before, table, models);
  // With no fan file to start from, the models outside the import would have no figures to keep,
  // so the plan must cover all of them. The test comes before the dry-run branch, so a dry run is
  // refused in the same way.
  if (before.read_from.empty() && !CoversAllModels(plan)) {
    err << before.file_name
        << ": no fan file here or installed to hold the models not imported; import ten fans, "
           "or copy a fan file here first\n";
    return kExitCannotRead;
  }

  if (!options.dry_run) {
    try {
      WriteFanCatalogue(fs, before, plan.after);
    } catch (const CatalogueNotPutBack& error) {
      // Here the two files no longer match: the names could not be written and the old fan file
      // could not be put back. The message therefore gives both failures and says what each file
      // now holds.
      err << DataFileProblem(error.names_failure(), "write") << "\n"
          << DataFileProblem(error.restore_failure(), "write") << " back; it holds the imported "
          << "figures, " << error.names_failure().place() << " the old names\n";
      return kExitCannotWrite;
    } catch (const RuntimeError& error) {
      err << DataFileProblem(error, "write") << "; " << plan.after.file_name << " and "
          << FanNamesFileName(plan.after.file_name) << " are as they were\n";
      return kExitCannotWrite;
    }
  }

  // Starts at 4, the length of the heading "name", and grows to the widest cell. The "was: "
  // prefix counts too, so an old name of 10 characters needs 15.
  int name_width = 4;
  for (const ModelChange& change : plan.changes) {
    name_width = std::max(
        {name_width, Characters(change.imported.name), Characters("was: " + change.old_name)});
  }
  // The listing is in SI, as the fan file is, even when the imported table was in US units.
  const CatalogueTable listing(UnitSystem::kSi, name_width);
  out << (options.dry_run ? "Dry run, nothing written: " : "") << plan.after.file_name
      << (options.dry_run ? " would take " : " takes ") << plan.changes.size()
      << (plan.changes.size() == 1 ? " fan" : " fans") << " from " << options.file
      << ", their names " << FanNamesFileName(plan.after.file_name) << ".\n"
      << listing.Units() << ", as the fan file keeps them (two decimals):\n"
      << listing.Heading();
  for (const ModelChange& change : plan.changes) {
    const int k = change.model;
    // Each model takes two rows. The first shows the figures from `plan.after` rather than from
    // the table that was read, so it matches what the fan file keeps; the second, with no letter,
    // shows what they replaced.
    out << listing.Row(std::string(1, FanLetter(k)), change.imported.name, plan.after.figures, k)
        << listing.Row("", "was: " + change.old_name, change.old, k);
  }
  // Leaving rows out is not a failure: the note goes to `err` and the status is still kExitDone.
  if (table.rows_left_out > 0) {
    err << options.file << ":" << table.first_line_left_out << ": " << table.rows_left_out
        << (table.rows_left_out == 1 ? " row" : " rows") << " from here on not imported: --into "
        << options.into << " names " << models.size() << (models.size() == 1 ? " model" : " models")
        << "\n";
  }
  return kExitDone;
}

int RunFansList(const FansListOptions& options, FileSystem& fs, std::ostream& out,
                std::ostream& err) {
  FanCatalogue catalogue;
  try {
    catalogue = LoadFanCatalogue(fs);
  } catch (const RuntimeError& error) {
    err << DataFileProblem(error, "read") << "\n";
    return StatusOfReadFailure(error);
  } catch (const FanDataError& error) {
    err << error.what() << "\n";
    return kExitBadData;
  }
  // The width has to be known before the heading is printed, so the names are gone through once
  // ahead of the rows. The same pass notes whether a name is empty, which decides on the closing
  // note.
  int name_width = 4;
  bool unnamed = false;
  for (int k = 1; k <= kModels; ++k) {
    name_width = std::max(name_width, Characters(catalogue.names[k]));
    unnamed = unnamed || catalogue.names[k].empty();
  }
  const CatalogueTable listing(options.units, name_width);
  out << "Fan catalogue " << Source(catalogue) << "\n"
      << listing.Units() << ":\n"
      << listing.Heading();
  for (int k = 1; k <= kModels; ++k) {
    out << listing.Row(std::string(1, FanLetter(k)), catalogue.names[k], catalogue.figures, k);
  }
  if (unnamed) {
    out << "\nModels without a name hold the shipped figures, or figures typed into the fan "
           "editor.\nThe shipped figures are those of representative fans, not measured ones. To "
           "use a test\nlaboratory's or a maker's figures: barnvent fans import FILE.csv (see "
           "barnvent fans import --help).\n";
  }
  return kExitDone;
}

void AddFansCommand(CLI::App& app, CommandContext& context) {
  CLI::App* fans =
      app.add_subcommand("fans", "show the fan catalogue, or bring a fan table in CSV into it");
  fans->group("Commands");
  // `fans` does nothing by itself, so exactly one of its subcommands has to follow.
  fans->require_subcommand(1);

  auto import_options = std::make_shared<FansImportOptions>();
  CLI::App* import =
      AddCommand(*fans, context, "import",
                 "bring a fan table (CSV, SI or US units) into Fan_VER.Dat and its names into "
                 "Fan_VER.names",
                 [import_options, &context] {
                   return RunFansImport(*import_options, context.fs, context.out, context.err);
                 });
  import->group("Commands");
  import->add_option("file", import_options->file, "the fan table, FILE.csv")->required();
  import
      ->add_option("--into", import_options->into,
                   std::string("the models the rows go to: ") + kLettersHelp)
      ->check([](const std::string& text) {
        // CLI11 takes an empty string from a check as valid and any other string as the error
        // message. RunFansImport parses the letters again because it needs the model numbers, not
        // just a yes or no.
        return ParseFanLetters(text) ? std::string() : std::string("give ") + kLettersHelp;
});
import->add_flag("--dry-run", import_options->dry_run,
                 "show what would be written and write nothing");
import->footer(
    "Headers, in any case and order (other columns are ignored):\n"
    "  name, flow_0, flow_12.5, flow_25 (m3/s), ver_0, ver_12.5, ver_25 (m3/s per kW)\n"
    "  name, cfm_0, cfm_0.05, cfm_0.10 (cfm), cfm_per_w_0, cfm_per_w_0.05, cfm_per_w_0.10\n"
    "In place of a VER column: kw_0, kw_12.5, kw_25 or watts_0, watts_0.05, watts_0.10.\n"
    "The fan file keeps two decimals of m3/s and m3/s per kW.");

auto list_options = std::make_shared<std::string>("si");
CLI::App* list = AddCommand(
    *fans, context, "list", "show the fan catalogue with its names", [list_options, &context] {
      FansListOptions options;
      // The check on --units refuses unknown names before this callback runs, so the fallback to
      // SI does not hide a mistyped name.
      options.units = ParseUnitSystem(*list_options).value_or(UnitSystem::kSi);
      return RunFansList(options, context.fs, context.out, context.err);
    });
list->group("Commands");
list->add_option("--units", *list_options, "si (m3/s, m3/s per kW) or us (cfm, cfm/W)")
    ->check([](const std::string& text) {
      return ParseUnitSystem(text) ? std::string() : std::string("give si or us");
    });
}  // namespace barnvent

}  // namespace barnvent
