// Writing a design file. The text is stable: the same design always gives
// the same bytes, with the keys in the order that design_reader.hpp lists
// them, a short unit comment behind each number, and every number in the
// shortest form that reads back to the same double.
#ifndef BARNVENT_DESIGN_DESIGN_WRITER_HPP_
#define BARNVENT_DESIGN_DESIGN_WRITER_HPP_

#include <string>

#include "data/file_system.hpp"
#include "design/design.hpp"

namespace barnvent {

// The text of the design file of `design`. [fans.X] tables are written for
// every model `design.fans` holds, in letter order; a stage lists the models
// it has fans of; hours and bin_high when the location holds them.
// REQUIRES: every number finite.
// ENSURES: ParseDesign of the text gives `design` back when `design` is
// complete and valid (as ParseDesign returns them).
std::string WriteDesign(const Design& design);

// Writes WriteDesign(design) to the file `path` through the data layer's one
// atomic save: the old file stays whole until the new one has replaced it.
// Throws DesignError(kCannotWrite, "path: cannot write: ...") on failure.
void SaveDesignFile(FileSystem& fs, const std::string& path, const Design& design);

}  // namespace barnvent

#endif  // BARNVENT_DESIGN_DESIGN_WRITER_HPP_
