// barnvent: the design calculator for the mechanical ventilation of an animal
// barn. main reads the command line, runs the command it names or else the
// interactive program, owns the design record, the console and the keyboard
// line stream of an interactive run, and turns every ending of the run into
// its exit status.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>

#include "commands/command_context.hpp"
#include "commands/command_line.hpp"
#include "console/console.hpp"
#include "console/console_state.hpp"
#include "console/keyboard.hpp"
#include "console/terminal/terminal_run.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "flow/main_sequence.hpp"
#include "screens/ui.hpp"

namespace {

constexpr const char* kNoTerminal = "barnvent: needs an interactive terminal of at least 80x25\n";

int RunInteractive(const std::optional<std::filesystem::path>& /*design_file*/) {
  // Before anything is touched: without a terminal there is nobody to ask.
  if (!barnvent::HasInteractiveTerminal()) {
    std::fputs(kNoTerminal, stderr);
    return barnvent::kNoTerminalStatus;
  }
  return barnvent::RunOnTerminal([](barnvent::Console& console) {
    barnvent::DesignData design;
    barnvent::ConsoleShared shared;
    barnvent::Keyboard keyboard(console);
    barnvent::Ui ui{design, console, shared, keyboard, barnvent::DefaultFileSystem()};
    barnvent::RunBarnvent(ui);
  });
}

}  // namespace

int main(int argc, char** argv) {
  barnvent::CommandContext context{barnvent::DefaultFileSystem(), std::cout, std::cerr, {}};
  const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
  return barnvent::RunCommandLine(args, context, RunInteractive);
}
