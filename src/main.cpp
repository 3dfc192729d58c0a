// barnvent: the design calculator for the mechanical ventilation of an animal
// barn. main reads the command line, runs the command it names or else the
// interactive program, owns the design record, the console and the keyboard
// line stream of an interactive run, and turns every ending of the run into
// its exit status.
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>

#include "commands/command_context.hpp"
#include "commands/command_line.hpp"
#include "commands/exit_status.hpp"
#include "console/console.hpp"
#include "console/console_state.hpp"
#include "console/keyboard.hpp"
#include "console/terminal/terminal_run.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "design/design_reader.hpp"
#include "design/weather_location.hpp"
#include "flow/design_session.hpp"
#include "flow/main_sequence.hpp"
#include "screens/ui.hpp"

namespace {

constexpr const char* kNoTerminal = "barnvent: needs an interactive terminal of at least 80x25\n";

// The design file named on the command line, read and checked before the
// terminal is touched: the session to run, or the exit status of a file that
// cannot be used. A file that does not exist yet is a session without a
// design, which the usual first pass fills and the end of the run offers to
// save.
std::variant<barnvent::DesignSession, int> OpenDesignFile(const std::filesystem::path& file) {
  barnvent::DesignSession session{file.string(), std::nullopt};
  try {
    barnvent::FileSystem& fs = barnvent::DefaultFileSystem();
    session.opened =
        barnvent::ReadDesignFile(fs, session.path, barnvent::WeatherDesignReadOptions(fs));
  } catch (const barnvent::DesignError& error) {
    if (error.kind() == barnvent::DesignErrorKind::kCannotRead && error.system_error() == ENOENT &&
        std::string(error.what()).rfind(session.path + ":", 0) == 0) {
      return session;
    }
    std::fprintf(stderr, "%s\n", error.what());
    return error.kind() == barnvent::DesignErrorKind::kInvalid ? barnvent::kExitBadData
                                                               : barnvent::kExitCannotRead;
  }
  return session;
}

int RunInteractive(const std::optional<std::filesystem::path>& design_file) {
  std::optional<barnvent::DesignSession> session;
  if (design_file) {
    auto opened = OpenDesignFile(*design_file);
    if (const int* status = std::get_if<int>(&opened)) return *status;
    session = std::get<barnvent::DesignSession>(std::move(opened));
  }
  // Before anything is touched: without a terminal there is nobody to ask.
  if (!barnvent::HasInteractiveTerminal()) {
    std::fputs(kNoTerminal, stderr);
    return barnvent::kNoTerminalStatus;
  }
  return barnvent::RunOnTerminal([&session](barnvent::Console& console) {
    barnvent::DesignData design;
    barnvent::ConsoleShared shared;
    barnvent::Keyboard keyboard(console);
    barnvent::Ui ui{design, console, shared, keyboard, barnvent::DefaultFileSystem()};
    if (session) {
      barnvent::RunBarnventWithDesign(ui, *session);
    } else {
      barnvent::RunBarnvent(ui);
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  barnvent::CommandContext context{barnvent::DefaultFileSystem(), std::cout, std::cerr, {}};
  const std::span<const char* const> args(argv, static_cast<std::size_t>(argc));
  return barnvent::RunCommandLine(args, context, RunInteractive);
}
