// The names of a design's fan models, for the reports: a model that a design
// gives no name takes the catalogue's name when its figures are the
// catalogue's (fans/fan_catalogue.hpp).
#ifndef BARNVENT_COMMANDS_DESIGN_FAN_NAMES_HPP_
#define BARNVENT_COMMANDS_DESIGN_FAN_NAMES_HPP_

#include <optional>
#include <string>

#include "data/file_system.hpp"
#include "design/design.hpp"

namespace barnvent {

// Names every model of `design` that has figures and no name after the
// catalogue of `fs` (the fan file and its names file), where the figures are
// exactly the catalogue's for that letter. Returns nothing, or one line
// saying why the catalogue's names could not be read; the design is then
// left as it was.
std::optional<std::string> NameFansFromCatalogue(Design& design, FileSystem& fs);

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_DESIGN_FAN_NAMES_HPP_
