// A copy of the program in a folder of its own, with no installed data files
// beside it and no build tree around it: the run finds only the data files of
// its working folder, as an installed copy would whose defaults were removed.
#ifndef BARNVENT_TESTS_E2E_PROGRAM_COPY_HPP_
#define BARNVENT_TESTS_E2E_PROGRAM_COPY_HPP_

#include <filesystem>
#include <string>

#include "support/temp_dir.hpp"

namespace barnvent::testing {

// The path of the copy, made on first use and removed when the test program
// ends.
inline const std::string& ProgramWithoutInstalledData() {
  static const TempDir folder;
  static const std::string program = [] {
    const std::filesystem::path copy = folder / "bin" / "barnvent";
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(BARNVENT_BINARY_DIR "/barnvent", copy);
    return copy.string();
  }();
  return program;
}

// The folder the copy would take its installed data files from.
inline std::string InstalledFolderOfCopy() {
  return (std::filesystem::path(ProgramWithoutInstalledData()).parent_path().parent_path() /
          "share" / "barnvent")
      .string();
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_E2E_PROGRAM_COPY_HPP_
