// The fan catalogue as the commands see it: the figures of the fan file and
// the names of its names file, read and written together.
#ifndef BARNVENT_FANS_FAN_CATALOGUE_HPP_
#define BARNVENT_FANS_FAN_CATALOGUE_HPP_

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "data/design_data.hpp"
#include "data/file_system.hpp"
#include "data/runtime_error.hpp"
#include "fans/fan_names.hpp"
#include "fans/fan_table.hpp"

namespace barnvent {

struct FanCatalogue {
  FanCatalog figures;     // FanFlow[p][k], FanVer[p][k]
  FanNames names;         // [k]
  std::string file_name;  // the folder's fan file, as it stands there or will
  std::string read_from;  // the file the figures came from; empty for none
  // The folder's own fan file as it was read, so that a failed import can
  // put it back; nothing when the folder has none (the figures then come
  // from the installed default file, or are all 0).
  std::optional<std::string> folder_bytes;
};

// Reads the fan file ("Fan_VER.Dat", in any letter case; the installed
// default when the folder has none, data/fan_file.hpp) and, when the folder
// has its own, the names file beside it. With `allow_missing`, no fan file anywhere
// gives a catalogue of zeros.
// Throws RuntimeError when a file cannot be read or the fan file holds
// something that is not a number (kFileNotFound when it is missing and
// `allow_missing` is false), FanDataError when the names file is not UTF-8.
FanCatalogue LoadFanCatalogue(FileSystem& fs, bool allow_missing = false);

// The names file could not be written, and the fan file, already written,
// could not be put back: it holds the new figures, its names file the old
// names.
class CatalogueNotPutBack : public std::runtime_error {
 public:
  CatalogueNotPutBack(RuntimeError names_failure, RuntimeError restore_failure)
      : std::runtime_error(names_failure.what()),
        names_failure_(std::move(names_failure)),
        restore_failure_(std::move(restore_failure)) {}

  const RuntimeError& names_failure() const { return names_failure_; }
  const RuntimeError& restore_failure() const { return restore_failure_; }

 private:
  RuntimeError names_failure_;
  RuntimeError restore_failure_;
};

// The name of model k (1..10) in `catalogue` for a fan whose figures are
// `flow` and `ver` (m3/s, m3/s per kW at the three pressures): the
// catalogue's name when these are exactly the catalogue's figures of model
// k, else empty, since a name stands for its own figures only (a design may
// give a model other figures, or the fan editor may have changed them).
std::string CatalogueName(const FanCatalogue& catalogue, int k,
                          const std::array<double, kPressureLevels>& flow,
                          const std::array<double, kPressureLevels>& ver);

// Gives each fan of `fans` (an array over the models a..j of optional
// records with `flow`, `ver` and `name`, such as a design's) that has no name
// the catalogue's name for its figures, as CatalogueName finds it.
template <typename FanArray>
void NameFansAfterCatalogue(const FanCatalogue& catalogue, FanArray& fans) {
  for (std::size_t model = 0; model < fans.size(); ++model) {
    auto& fan = fans[model];
    if (!fan || !fan->name.empty()) continue;
    fan->name = CatalogueName(catalogue, static_cast<int>(model) + 1, fan->flow, fan->ver);
  }
}

// One model that an import gives new figures.
struct ModelChange {
  int model = 0;         // 1..10
  std::string old_name;  // before
  FanCatalog old;        // before; read [p][model]
  ImportedFan imported;  // after, as the fan file holds it (two decimals)
};

// The catalogue after putting the table's fans, in order, into `models`
// (the first table.fans.size() of them), and the changes that makes.
// REQUIRES: table.fans.size() <= models.size(); each model in 1..10.
struct ImportPlan {
  FanCatalogue after;
  std::vector<ModelChange> changes;
};
ImportPlan PlanImport(const FanCatalogue& before, const FanTable& table,
                      const std::vector<int>& models);

// True when every model of the catalogue is one that `plan` writes.
bool CoversAllModels(const ImportPlan& plan);

// Writes the fan file and then the names file of `after`, each replaced
// whole or not at all (data/data_file.hpp). When the names file cannot be
// written, the fan file is put back as `before` read it (or removed, when the
// folder had none), so that a failure leaves both files as they were.
// Throws RuntimeError(errno, file) for the failed write, or
// CatalogueNotPutBack when the fan file could not be put back either.
void WriteFanCatalogue(FileSystem& fs, const FanCatalogue& before, const FanCatalogue& after);

}  // namespace barnvent

#endif  // BARNVENT_FANS_FAN_CATALOGUE_HPP_
