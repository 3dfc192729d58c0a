/*
 * Reads the design files in order, then names their fans from the catalogue only once every file
 * has been accepted.
 */
#include "commands/design_files.hpp"

#include <optional>

#include "commands/design_fan_names.hpp"
#include "commands/exit_status.hpp"
#include "design/design_error.hpp"
#include "design/design_reader.hpp"
#include "design/weather_location.hpp"

namespace barnvent {

int ReadDesignFiles(const std::vector<std::string>& files, FileSystem& fs, std::ostream& err,
                    std::vector<Design>& designs) {
  int status = kExitDone;
  for (const std::string& file : files) {
    try {
      designs.push_back(ReadDesignFile(fs, file, WeatherDesignReadOptions(fs)));
    } catch (const DesignError& error) {
      err << error.what() << '\n';
      const int failure =
          error.kind() == DesignErrorKind::kInvalid ? kExitBadData : kExitCannotRead;
      // Once 66 is set it stays: 65 then 66 ends as 66, and so does 66 then 65.
      if (status != kExitCannotRead) status = failure;
    }
  }
  if (status != kExitDone) return status;
  for (Design& design : designs) {
    if (const std::optional<std::string> problem = NameFansFromCatalogue(design, fs)) {
      err << *problem << '\n';
      // The designs share one catalogue, so going on would only repeat the message.
      break;
    }
  }
  return kExitDone;
}

}  // namespace barnvent
