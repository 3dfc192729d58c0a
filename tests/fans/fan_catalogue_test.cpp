/*
 * Runs the import on real files in temporary folders: LoadFanCatalogue reads the present state,
 * PlanImport puts table rows on chosen models, and WriteFanCatalogue replaces the fan file and
 * then the names file. File systems that fail chosen renames show what is left on disk when a step
 * goes wrong. The catalogue loaded beforehand has to be kept, because WriteFanCatalogue takes it
 * along with the new one and a failed import goes back to it. Further tests settle when a stored
 * name applies to a fan's figures.
 */
#include "fans/fan_catalogue.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "data/runtime_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::FaultyFileSystem;
using testing::TempDir;

// The shipped catalogue's first and last lines, and eight lines between.
const std::string kOldFanFile =
    "    0.59    0.51    0.42    4.72    3.98    3.19\r\n"
    "    1.13    1.01    0.87    5.66    4.95    4.16\r\n"
    "    1.65    1.49    1.30    5.80    5.13    4.40\r\n"
    "    2.83    2.55    2.22    6.16    5.42    4.62\r\n"
    "    5.19    4.72    4.20    8.11    7.26    6.36\r\n"
    "    5.62    5.24    4.81    9.06    8.32    7.52\r\n"
    "   11.09   10.38    9.58   10.27    9.44    8.55\r\n"
    "   11.89   11.19   10.38   10.52    9.73    8.87\r\n"
    "   12.88   12.18   11.37   11.01   10.23    9.40\r\n"
    "   14.16   13.45   12.65   10.98   10.23    9.44\r\n";

const std::string kTable =
    "name,cfm_0,cfm_0.05,cfm_0.10,cfm_per_w_0,cfm_per_w_0.05,cfm_per_w_0.10\n"
    "\"Near ties, 36 in\",9990.519,9121.778,8253.038,20.012821,18.656739,16.982823\n"
    "Round,10000,9000,8000,20,18,16\n";

// A file system whose renames onto names ending in `suffix` fail, and, with
// `fail_later_renames`, every rename after the first such failure as well.
class RenameFaultFileSystem : public FaultyFileSystem {
 public:
  RenameFaultFileSystem(const std::filesystem::path& folder, std::string suffix,
                        bool fail_later_renames)
      : FaultyFileSystem(folder), suffix_(std::move(suffix)), fail_later_(fail_later_renames) {}

  int Rename(const std::string& from, const std::string& to) override {
    // The size test comes first because the subtraction below would wrap round for a name shorter
    // than the suffix.
    const bool matches = to.size() >= suffix_.size() &&
                         to.compare(to.size() - suffix_.size(), suffix_.size(), suffix_) == 0;
    if (matches || (fail_later_ && failed_)) {
      failed_ = true;
      // Keeps to the convention of the system call: -1 as the result and the reason in errno, here
      // a full disk.
      errno = ENOSPC;
      return -1;
    }
    return FaultyFileSystem::Rename(from, to);
  }

 private:
  std::string suffix_;
  bool fail_later_;
  bool failed_ = false;
};

class FanCatalogueTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture for each test, so each one starts with a folder of its own and the
  // unchanged fan file.
  FanCatalogueTest() { dir_.Write("Fan_VER.Dat", kOldFanFile); }

  // Call this once the starting files are in place and before WriteFanCatalogue, which is given
  // the before_ filled here.
  ImportPlan Plan(FileSystem& fs, const std::vector<int>& models) {
    before_ = LoadFanCatalogue(fs);
    return PlanImport(before_, ReadFanTable(kTable, "lab.csv"), models);
  }

  FanCatalogue before_;

  TempDir dir_;
};

TEST_F(FanCatalogueTest, ImportWritesBothFilesInTheirOwnForms) {
  FaultyFileSystem fs(dir_.path());
  dir_.Write("Fan_VER.names", "old a\nold b\nold c\n");
  // Table rows go to the models in list order: "Near ties, 36 in" to model 2 and "Round" to model
  // 10.
  const ImportPlan plan = Plan(fs, {2, 10});
  ASSERT_EQ(plan.changes.size(), 2u);
  EXPECT_EQ(plan.changes[0].model, 2);
  EXPECT_EQ(plan.changes[0].old_name, "old b");
  // The first index is the pressure and the second the model, both counted from 1.
  EXPECT_EQ(plan.changes[0].old.FanFlow[1][2], 1.13);
  // 16 cfm/W is 7.5511592 m3/s per kW; the plan already holds it rounded to the fan file's two
  // decimals.
  EXPECT_EQ(plan.changes[1].imported.ver[3], 7.55);
  EXPECT_FALSE(CoversAllModels(plan));
  WriteFanCatalogue(fs, before_, plan.after);

  std::string expected = kOldFanFile;
  // Six columns of eight characters plus CR LF make 50 bytes a line, so offset 50 is model 2 and
  // offset 450 is model 10.
  expected.replace(50, 50, "    4.71    4.30    3.90    9.44    8.81    8.02\r\n");
  expected.replace(450, 50, "    4.72    4.25    3.78    9.44    8.50    7.55\r\n");
  EXPECT_EQ(dir_.Read("Fan_VER.Dat"), expected);
  EXPECT_EQ(dir_.Read("Fan_VER.names"), "old a\nNear ties, 36 in\nold c\n\n\n\n\n\n\nRound\n");
  const FanCatalogue again = LoadFanCatalogue(fs);
  EXPECT_EQ(again.names[2], "Near ties, 36 in");
  EXPECT_EQ(again.figures.FanFlow[1][2], 4.71);
}

TEST_F(FanCatalogueTest, FailedNamesWriteLeavesBothFilesAsTheyWere) {
  dir_.Write("Fan_VER.names", "old a\n");
  // Renames onto other names go on working, so the fan file can be put back after the names file
  // fails.
  RenameFaultFileSystem fs(dir_.path(), ".names", false);
  const ImportPlan plan = Plan(fs, {1, 2});
  try {
    WriteFanCatalogue(fs, before_, plan.after);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code(), ENOSPC);
    EXPECT_EQ(error.place(), "Fan_VER.names");
  }
  EXPECT_EQ(dir_.Read("Fan_VER.Dat"), kOldFanFile);
  EXPECT_EQ(dir_.Read("Fan_VER.names"), "old a\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Fan_VER.names.tmp"));
}

TEST_F(FanCatalogueTest, FailedFanFileWriteTouchesNeither) {
  // The fan file is renamed into place first, so its failure must leave no names file behind.
  RenameFaultFileSystem fs(dir_.path(), ".Dat", false);
  const ImportPlan plan = Plan(fs, {1, 2});
  EXPECT_THROW(WriteFanCatalogue(fs, before_, plan.after), RuntimeError);
  EXPECT_EQ(dir_.Read("Fan_VER.Dat"), kOldFanFile);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Fan_VER.names"));
}

TEST_F(FanCatalogueTest, FanFileThatCannotBePutBackIsReported) {
  // Here the rename that would put the fan file back fails as well. The exception carries both
  // failures, and the new figures stay in the fan file.
  RenameFaultFileSystem fs(dir_.path(), ".names", true);
  const ImportPlan plan = Plan(fs, {1, 2});
  try {
    WriteFanCatalogue(fs, before_, plan.after);
    ADD_FAILURE() << "no error";
  } catch (const CatalogueNotPutBack& error) {
    EXPECT_EQ(error.names_failure().place(), "Fan_VER.names");
    EXPECT_EQ(error.restore_failure().place(), "Fan_VER.Dat");
  }
  EXPECT_NE(dir_.Read("Fan_VER.Dat"), kOldFanFile);
}

TEST_F(FanCatalogueTest, NameGoesWithItsOwnFiguresOnly) {
  dir_.Write("Fan_VER.names", "\nBox 24\n");
  FaultyFileSystem fs(dir_.path());
  const FanCatalogue catalogue = LoadFanCatalogue(fs);
  EXPECT_EQ(CatalogueName(catalogue, 2, {1.13, 1.01, 0.87}, {5.66, 4.95, 4.16}), "Box 24");
  // One figure that differs by 0.01 is enough to lose the name. Model 1 below matches its figures,
  // but its line in the names file is blank.
  EXPECT_EQ(CatalogueName(catalogue, 2, {1.13, 1.01, 0.87}, {5.66, 4.95, 4.17}), "");
  EXPECT_EQ(CatalogueName(catalogue, 1, {0.59, 0.51, 0.42}, {4.72, 3.98, 3.19}), "");
}

TEST(FanCatalogue, InstalledFiguresHaveNoNamesEvenBesideANamesFile) {
  TempDir installed;
  installed.Write("Fan_VER.Dat", kOldFanFile);
  TempDir dir;
  dir.Write("Fan_VER.names", "stray\n");
  PosixFileSystem fs(dir.path(), {installed.path().string()});
  const FanCatalogue catalogue = LoadFanCatalogue(fs);
  EXPECT_EQ(catalogue.read_from, (installed / "Fan_VER.Dat").string());
  // Empty because the fan file came from the second folder and not from the working one, whose
  // names file therefore does not apply.
  EXPECT_FALSE(catalogue.folder_bytes);
  EXPECT_EQ(catalogue.names[1], "");
  EXPECT_EQ(catalogue.figures.FanFlow[1][10], 14.16);
}

TEST(FanCatalogue, FirstImportIntoAnEmptyFolderRemovesTheFanFileWhenTheNamesFail) {
  TempDir dir;
  RenameFaultFileSystem fs(dir.path(), ".names", false);
  // The second argument accepts a missing fan file; without it the load throws, as checked below.
  // With no earlier bytes to put back, undoing the import means removing the new file.
  const FanCatalogue before = LoadFanCatalogue(fs, true);
  EXPECT_FALSE(before.folder_bytes);
  EXPECT_EQ(before.read_from, "");
  EXPECT_THROW(LoadFanCatalogue(fs), RuntimeError);
  const ImportPlan plan = PlanImport(before, ReadFanTable(kTable, "lab.csv"), {1, 2});
  EXPECT_THROW(WriteFanCatalogue(fs, before, plan.after), RuntimeError);
  EXPECT_FALSE(std::filesystem::exists(dir / "Fan_VER.Dat"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Fan_VER.names"));
}

}  // namespace
}  // namespace barnvent
