/*
 * Turns the argument list into one outcome: help or version text, one command's run, or a call of
 * the interactive program. RunCommandLine builds the CLI11 app and lets the command adders
 * register themselves through AddCommand, whose callbacks run inside the parse and leave their
 * result in context.status. Wrong usage travels as a CLI::ParseError to ReportUsageError, which
 * finds the command concerned and prints its usage line with HelpFormatter. Output of commands,
 * help and version ends in CheckedOutput, so a failed stream can still change the exit status.
 */
#include "commands/command_line.hpp"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>
#include <memory>
#include <sstream>
#include <string_view>
#include <utility>

#include "commands/exit_status.hpp"

namespace barnvent {
namespace {

constexpr const char* kDescription =
    "Design calculator for the mechanical ventilation of an animal barn: fan\n"
    "stages, thermostat set points, the share of the year in each operating\n"
    "range, the average ventilation rate and VER, and the yearly fan cost.\n"
    "\n"
    "Without a command it runs interactively, in a terminal of at least 80x25,\n"
    "in the folder that holds its data files Fan_VER.Dat, Bin_Temp.Dat and\n"
    "OthrTemp.Dat. Ctrl+C leaves at once without saving anything.\n"
    "\n"
    "Each data file is read from the current folder (its name in any letter\n"
    "case), or else from the defaults installed with the program: share/barnvent\n"
    "of its install prefix (/usr/share/barnvent for /usr/bin/barnvent), or data/\n"
    "of the source tree for a program in its build tree. Changed data are always\n"
    "saved into the current folder.";

// The numbers are plain text, not built from the constants of exit_status.hpp, so a changed
// constant needs the same change here.
constexpr const char* kFooter =
    "Each command has its own --help.\n"
    "\n"
    "Exit status of the commands:\n"
    "  0    done\n"
    "  64   wrong usage: an unknown option, a missing or extra argument\n"
    "  65   a design or data file that is not valid\n"
    "  66   a file that cannot be read\n"
    "  70   an internal error\n"
    "  73   a file that cannot be written\n"
    "  74   standard output cannot be written\n"
    "\n"
    "Exit status of the interactive program:\n"
    "  0      after a normal end\n"
    "  255    after Ctrl+C\n"
    "  128+n  after signal n (SIGTERM, SIGHUP, SIGQUIT) or a lost terminal\n"
    "  2      a data file that does not exist\n"
    "  106    a number in a data file that is not valid\n"
    "  1      no terminal, or one that cannot show the program\n"
    "  70     an internal error\n"
    "  other  the system's error number of a data file that could not be read\n"
    "         or written\n"
    "  64     a wrong argument, as for the commands";

// The usage line first, as the GNU tools and git print it, then what the
// program does, its options and its commands.
class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() {
    // The first argument is the word CLI11 looks up, the second what the help shows in its place.
    label("SUBCOMMAND", "COMMAND");
    label("SUBCOMMANDS", "COMMANDS");
    column_width(24);
  }

  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    // Sub mode asks for a command's entry within its parent's help, which keeps CLI11's own
    // layout.
    if (mode == CLI::AppFormatMode::Sub) return make_expanded(app);
    std::ostringstream text;
    text << make_usage(app, name);
    const std::string description = make_description(app);
    if (!description.empty()) text << '\n' << description;
    text << make_positionals(app) << make_groups(app, mode) << make_subcommands(app, mode);
    const std::string footer = make_footer(app);
    // AddCommand empties the footer of each command it makes, so their help ends without this
    // extra blank line.
    if (!footer.empty()) text << '\n' << footer;
    return text.str();
  }
};

// A design file is named FILE.toml, in any letter case: any other word is a
// mistyped command or option, not a file to create at the end of a run.
bool IsDesignFileName(const std::string& name) {
  constexpr std::string_view kSuffix = ".toml";
  // Refuses a bare ".toml" and also keeps the subtraction below from wrapping around on shorter
  // names.
  if (name.size() <= kSuffix.size()) return false;
  const std::string_view end = std::string_view(name).substr(name.size() - kSuffix.size());
  // Only the name's side is lowered, so kSuffix must stay in lower case: "Barn.TOML" has 9
  // characters, its end from position 4 is ".TOML", and that matches. The cast is needed because
  // tolower is undefined for negative char values.
  return std::equal(end.begin(), end.end(), kSuffix.begin(), kSuffix.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

// The innermost command given on the command line, or `app` itself.
const CLI::App& InnermostCommand(const CLI::App& app) {
  const CLI::App* current = &app;
  for (;;) {
    // The filter picks the commands met on the command line out of all those declared. At most one
    // can be chosen at a level, so following the first is enough.
    const std::vector<const CLI::App*> chosen =
        current->get_subcommands([](const CLI::App* sub) { return sub->parsed(); });
    if (chosen.empty()) return *current;
    current = chosen.front();
  }
}

// "barnvent" or "barnvent report": the name a command is called by.
std::string CommandName(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::App* command = &app; command != nullptr; command = command->get_parent()) {
    names.push_back(command->get_name());
  }
  // The walk goes from the command up to the program, so the names were collected last word first.
  std::reverse(names.begin(), names.end());
  std::string name;
  for (const std::string& part : names) {
    if (!name.empty()) name += ' ';
    name += part;
  }
  return name;
}

// What is wrong, in the program's words where CLI11's would puzzle: an
// argument left over is named alone, without the "--" that CLI11 lists with
// it.
std::string UsageProblem(const CLI::App& command, const CLI::ParseError& error) {
  // Falls through to CLI11's own text when the command itself holds no leftover other than "--".
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr) {
    for (const std::string& extra : command.remaining()) {
      if (extra != "--") return "unknown argument '" + extra + "'";
    }
  }
  return error.what();
}

void ReportUsageError(const CLI::App& app, const CLI::ParseError& error, std::ostream& err) {
  const CLI::App& command = InnermostCommand(app);
  const std::string name = CommandName(command);
  err << "barnvent: " << UsageProblem(command, error) << '\n'
      << HelpFormatter().make_usage(&command, name) << "Try '" << name
      << " --help' for more information.\n";
}

// Flushes the results; a stream that failed on the way is an output error.
int CheckedOutput(int status, CommandContext& context) {
  // Cleared so that a reason left by some earlier call is not printed as the cause of this
  // failure.
  errno = 0;
  context.out.flush();
  if (context.out) return status;
  // Saved at once, since writing the message may itself change errno.
  const int error = errno;
  context.err << "barnvent: cannot write standard output"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
  // A command's own failure outranks the output error: 65 stays 65, while 0 becomes 74.
  return status == kExitDone ? kExitOutputError : status;
}

}  // namespace

CLI::App* AddCommand(CLI::App& app, CommandContext& context, const std::string& name,
                     const std::string& description, std::function<int()> run) {
  CLI::App* command = app.add_subcommand(name, description);
  command->group("Commands");
  // The program's footer (the exit statuses) belongs to its own --help.
  command->footer("");
  // The callback keeps a reference, so the context must outlive the parse. An exception from run
  // leaves through app.parse with the status still empty, and reaches the handlers in
  // RunCommandLine.
  command->callback([&context, run = std::move(run)] { context.status = run(); });
  return command;
}

int RunCommandLine(std::span<const char* const> args, CommandContext& context,
                   const InteractiveProgram& interactive, std::span<const CommandAdder> commands) {
  CLI::App app(kDescription, "barnvent");
  // Subcommands copy the formatter and the help flag from their parent when they are created, so
  // these settings must come before the adders run.
  app.formatter(std::make_shared<HelpFormatter>());
  app.set_help_flag("-h,--help", "show this text and end");
  app.set_version_flag("-V,--version", std::string("barnvent ") + BARNVENT_VERSION,
                       "show the version and end");
  app.footer(kFooter);
  app.require_subcommand(0, 1);
  std::string design_file;
  app.add_option("FILE.toml", design_file, "a design file to open on its results screen")
      ->type_name("")
      ->check(CLI::Validator(
          [](std::string& name) {
            // An empty string accepts the name, any other text is the error. Whether the file
            // exists is not checked here.
            return IsDesignFileName(name)
                       ? std::string()
                       : "'" + name + "' is neither a command nor a design file (FILE.toml)";
          },
          "", "FILE.toml"));
  for (const CommandAdder add : commands) add(app, context);

  // A status left by an earlier run with the same context would otherwise pass for the result of a
  // command in this one.
  context.status.reset();
  try {
    // The outer try also covers the handlers of the inner one and the interactive program, which a
    // single try would not do for its own handlers. The help and version classes derive from
    // CLI::ParseError, so they must be caught before it.
    try {
      app.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::CallForHelp&) {
      // CLI11 passes this on to the chosen command, so help asked after a command shows that
      // command's text.
      context.out << app.help();
      return CheckedOutput(kExitDone, context);
    } catch (const CLI::CallForVersion& version) {
      context.out << version.what() << '\n';
      return CheckedOutput(kExitDone, context);
    } catch (const CLI::ParseError& error) {
      ReportUsageError(app, error, context.err);
      return kExitUsage;
    }
    if (context.status) return CheckedOutput(*context.status, context);
    // The validator refuses an empty name, so empty means that no file was given. The interactive
    // status is returned as it is, without CheckedOutput.
    if (design_file.empty()) return interactive(std::nullopt);
    return interactive(std::filesystem::path(design_file));
  } catch (const std::exception& error) {
    context.err << "barnvent: internal error: " << error.what() << '\n';
    return kExitInternal;
  }
}

}  // namespace barnvent
