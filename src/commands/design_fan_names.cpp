#include "commands/design_fan_names.hpp"

#include "data/runtime_error.hpp"
#include "fans/fan_catalogue.hpp"
#include "fans/fan_data_error.hpp"

namespace barnvent {

std::optional<std::string> NameFansFromCatalogue(Design& design, FileSystem& fs) {
  FanCatalogue catalogue;
  try {
    catalogue = LoadFanCatalogue(fs, true);
  } catch (const RuntimeError& error) {
    return error.place() + ": the fan catalogue cannot be read, so its names are not shown";
  } catch (const FanDataError& error) {
    return std::string(error.what()) + "; the names are not shown";
  }
  for (std::size_t model = 0; model < design.fans.size(); ++model) {
    std::optional<DesignFan>& fan = design.fans.at(model);
    if (!fan || !fan->name.empty()) continue;
    fan->name = CatalogueName(catalogue, static_cast<int>(model) + 1, fan->flow, fan->ver);
  }
  return std::nullopt;
}

}  // namespace barnvent
