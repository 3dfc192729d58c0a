// The command line of barnvent: options, the commands, and the choice between
// a command and the interactive program.
//
// Adding a command: write src/commands/<name>_command.{hpp,cpp} with
//
//   // Adds `barnvent <name>` to `app`.
//   void Add<Name>Command(CLI::App& app, CommandContext& context);
//
// which makes the subcommand with AddCommand below, binds its options to
// storage that the run function owns (a shared_ptr captured by it), and runs
// the command's work: a function of the parsed options, context.fs,
// context.out and context.err that returns an exit status (exit_status.hpp)
// and is tested directly. Then add one line for it to ProgramCommands() in
// command_list.cpp; --help lists the commands in that order.
#ifndef BARNVENT_COMMANDS_COMMAND_LINE_HPP_
#define BARNVENT_COMMANDS_COMMAND_LINE_HPP_

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "commands/command_context.hpp"

namespace barnvent {

using CommandAdder = void (*)(CLI::App& app, CommandContext& context);

// The commands of the program, in the order --help lists them.
std::span<const CommandAdder> ProgramCommands();

// Makes `name` a command of `app`, listed under "Commands" with `description`.
// Once the whole command line has been parsed without error, `run` is called
// and its result becomes the exit status (context.status); `run` may throw a
// CLI::ParseError for a wrong use that only the options together show, which
// ends as any other usage error. Returns the new subcommand, for the
// command's own options and arguments.
CLI::App* AddCommand(CLI::App& app, CommandContext& context, const std::string& name,
                     const std::string& description, std::function<int()> run);

// The interactive program, called when the command line names no command:
// with the design file named on the command line, or with nothing. Returns
// the program's exit status.
using InteractiveProgram =
    std::function<int(const std::optional<std::filesystem::path>& design_file)>;

// Parses `args` (args[0] is the program name) and does what they ask:
//   - -h/--help (also after a command: that command's help), -V/--version:
//     the text on context.out, status 0;
//   - a command: its status;
//   - no command: `interactive` and its status, with the design file named
//     on the command line (FILE.toml, any letter case; another word is a
//     usage error), or nothing;
//   - a wrong argument or option: the problem, the usage and "Try 'barnvent
//     --help' for more information." on context.err, status 64;
//   - context.out failing: a line on context.err, status 74;
//   - an exception out of a command: a line on context.err, status 70.
// "--" ends the options: everything after it is an argument.
int RunCommandLine(std::span<const char* const> args, CommandContext& context,
                   const InteractiveProgram& interactive,
                   std::span<const CommandAdder> commands = ProgramCommands());

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_COMMAND_LINE_HPP_
