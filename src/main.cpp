// barnvent: the design calculator for the mechanical ventilation of an animal
// barn. main checks the command line and the terminal, owns the design record,
// the console and the keyboard line stream of the run, and turns every ending
// of the run into its exit status.
#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/console_state.hpp"
#include "console/keyboard.hpp"
#include "console/terminal/terminal_run.hpp"
#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "flow/main_sequence.hpp"
#include "screens/ui.hpp"

namespace {

constexpr int kUsageStatus = 2;

constexpr std::string_view kUsage = "Usage: barnvent [--help | --version]\n";

constexpr std::string_view kHelp =
    "\n"
    "Design calculator for the mechanical ventilation of an animal barn: fan\n"
    "stages, thermostat set points, the share of the year in each operating\n"
    "range, the average ventilation rate and VER, and the yearly fan cost.\n"
    "\n"
    "Start it without arguments, in a terminal of at least 80x25, in the folder\n"
    "that holds its data files Fan_VER.Dat, Bin_Temp.Dat and OthrTemp.Dat.\n"
    "Ctrl+C leaves at once without saving anything.\n"
    "\n"
    "  --help     show this text and end\n"
    "  --version  show the version and end\n"
    "\n"
    "Exit status: 0 after a normal end, 255 after Ctrl+C, the error number of\n"
    "a data file that could not be read or written, 1 without a terminal,\n"
    "2 for a wrong argument.\n";

constexpr std::string_view kNoTerminal =
    "barnvent: needs an interactive terminal of at least 80x25\n";

void Write(std::FILE* stream, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stream);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const std::string_view argument = argv[1];
    if (argc == 2 && argument == "--help") {
      Write(stdout, kUsage);
      Write(stdout, kHelp);
      return 0;
    }
    if (argc == 2 && argument == "--version") {
      Write(stdout, "barnvent " BARNVENT_VERSION "\n");
      return 0;
    }
    const std::string message = argc == 2
                                    ? "barnvent: unknown argument '" + std::string(argument) + "'\n"
                                    : std::string("barnvent: too many arguments\n");
    Write(stderr, message);
    Write(stderr, kUsage);
    return kUsageStatus;
  }

  // Before anything is touched: without a terminal there is nobody to ask.
  if (!barnvent::HasInteractiveTerminal()) {
    Write(stderr, kNoTerminal);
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
