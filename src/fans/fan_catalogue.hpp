// The fan catalogue as the commands see it: the figures of the fan file and
// the names of its names file, read and written together.
#ifndef BARNVENT_FANS_FAN_CATALOGUE_HPP_
#define BARNVENT_FANS_FAN_CATALOGUE_HPP_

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
  FanCatalog figures;        // FanFlow[p][k], FanVer[p][k]
  FanNames names;            // [k]
  std::string file_name;     // the fan file as it stands in the folder
  bool file_exists = false;  // false: no fan file yet, all figures 0
};

// Reads the fan file ("Fan_VER.Dat", in any letter case) and its names
// file. With `allow_missing`, a folder without a fan file gives a catalogue
// of zeros with file_exists false.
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

// One model that an import gives new figures.
struct ModelChange {
  int model = 0;          // 1..10
  std::string old_name;   // before
  FanCatalog old;         // before; read [p][model]
  ImportedFan imported;   // after, as the fan file holds it (two decimals)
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
// written, the fan file is put back as `before_bytes` held it (or removed,
// when there was none), so that a failure leaves both files as they were.
// `before_bytes` is the fan file's content before the import, empty when
// there was none.
// Throws RuntimeError(errno, file) for the failed write, or
// CatalogueNotPutBack when the fan file could not be put back either.
void WriteFanCatalogue(FileSystem& fs, const FanCatalogue& after, bool had_fan_file,
                       const std::string& before_bytes);

}  // namespace barnvent

#endif  // BARNVENT_FANS_FAN_CATALOGUE_HPP_
