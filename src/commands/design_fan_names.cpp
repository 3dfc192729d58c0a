/*
 * Loads the fan catalogue and applies its names to one design's fans, turning a failed load into a
 * line of text for the caller.
 */
#include "commands/design_fan_names.hpp"

#include "data/runtime_error.hpp"
#include "fans/fan_catalogue.hpp"
#include "fans/fan_data_error.hpp"

namespace barnvent {

std::optional<std::string> NameFansFromCatalogue(Design& design, FileSystem& fs) {
  FanCatalogue catalogue;
  try {
    // `design` is not touched until this load has succeeded.
    catalogue = LoadFanCatalogue(fs, true);
  } catch (const RuntimeError& error) {
    return error.place() + ": the fan catalogue cannot be read, so its names are not shown";
  } catch (const FanDataError& error) {
    return std::string(error.what()) + "; the names are not shown";
  }
  NameFansAfterCatalogue(catalogue, design.fans);
  return std::nullopt;
}

}  // namespace barnvent
