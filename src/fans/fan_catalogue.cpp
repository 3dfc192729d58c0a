/*
 * Loads the fan figures with their names, works out an import in memory, and writes both files
 * back as a pair. The catalogue that was loaded serves twice: PlanImport copies and changes it,
 * and WriteFanCatalogue needs it unchanged as `before` to undo a half-finished write.
 */
#include "fans/fan_catalogue.hpp"

#include <algorithm>

#include "data/data_file.hpp"
#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "data/runtime_error.hpp"

namespace barnvent {

FanCatalogue LoadFanCatalogue(FileSystem& fs, bool allow_missing) {
  DesignData d;
  SetStartFileNames(d);
  FanCatalogue catalogue;
  try {
    LoadFanData(d, fs);
    catalogue.read_from = d.FanInFileName;
  } catch (const RuntimeError& error) {
    // Only a missing file is tolerated, and only on request; read_from then stays empty, which
    // also skips the names below.
    if (!allow_missing || error.code() != kFileNotFound) throw;
  }
  catalogue.figures = d;
  catalogue.file_name = d.FanOutFileName;
  // The loader names the installed default in FanInFileName when it read
  // that; otherwise it read the folder's own file.
  // Names belong to the figures of the folder's own fan file, which import
  // wrote with them; the installed figures have none.
  if (!catalogue.read_from.empty() && d.FanInFileName == d.FanOutFileName) {
    // The raw bytes are kept so that a rollback restores the file exactly, not a reformatted copy.
    catalogue.folder_bytes = ReadDataFile(fs, catalogue.file_name);
    catalogue.names = LoadFanNames(fs, catalogue.file_name);
  }
  return catalogue;
}

ImportPlan PlanImport(const FanCatalogue& before, const FanTable& table,
                      const std::vector<int>& models) {
  ImportPlan plan{before, {}};
  for (std::size_t i = 0; i < table.fans.size(); ++i) {
    const int k = models[i];
    ModelChange change{k, before.names[k], before.figures, table.fans[i]};
    for (int p = 1; p <= kPressureLevels; ++p) {
      // Rounded as the file will hold them, so the planned figures equal those read back later;
      // CatalogueName compares exactly and relies on this.
      change.imported.flow[p] = AsWrittenInFanFile(change.imported.flow[p]);
      change.imported.ver[p] = AsWrittenInFanFile(change.imported.ver[p]);
      plan.after.figures.FanFlow[p][k] = change.imported.flow[p];
      plan.after.figures.FanVer[p][k] = change.imported.ver[p];
    }
    plan.after.names[k] = change.imported.name;
    plan.changes.push_back(std::move(change));
  }
  return plan;
}

std::string CatalogueName(const FanCatalogue& catalogue, int k,
                          const std::array<double, kPressureLevels>& flow,
                          const std::array<double, kPressureLevels>& ver) {
  for (int p = 1; p <= kPressureLevels; ++p) {
    // The catalogue counts pressures from 1, the arrays from 0. One differing figure is enough to
    // withhold the name.
    if (catalogue.figures.FanFlow[p][k] != flow.at(static_cast<std::size_t>(p - 1)) ||
        catalogue.figures.FanVer[p][k] != ver.at(static_cast<std::size_t>(p - 1))) {
      return "";
    }
  }
  return catalogue.names[k];
}

bool CoversAllModels(const ImportPlan& plan) {
  for (int k = 1; k <= kModels; ++k) {
    // Looks for each model instead of counting changes, since a model listed twice would make ten
    // changes without covering all ten.
    const bool written = std::any_of(plan.changes.begin(), plan.changes.end(),
                                     [k](const ModelChange& c) { return c.model == k; });
    if (!written) return false;
  }
  return true;
}

void WriteFanCatalogue(FileSystem& fs, const FanCatalogue& before, const FanCatalogue& after) {
  DesignData d;
  static_cast<FanCatalog&>(d) = after.figures;
  d.FanOutFileName = after.file_name;
  // Outside the try block: if this write fails, the names file has not been touched and nothing
  // needs undoing.
  SaveFanData(d, fs);
  const std::string names_file = ActualFileName(fs, FanNamesFileName(after.file_name));
  try {
    ReplaceDataFile(fs, names_file, FormatFanNames(after.names));
  } catch (const RuntimeError& names_failure) {
    // The two files change together or not at all: undo the fan file.
    if (!before.folder_bytes) {
      if (fs.Unlink(after.file_name) != 0) {
        throw CatalogueNotPutBack(names_failure, RuntimeError(LastSystemError(), after.file_name));
      }
      throw;
    }
    try {
      ReplaceDataFile(fs, after.file_name, *before.folder_bytes);
    } catch (const RuntimeError& restore_failure) {
      throw CatalogueNotPutBack(names_failure, restore_failure);
    }
    // The fan file is restored, so the caller gets the original names failure.
    throw;
  }
}

}  // namespace barnvent
