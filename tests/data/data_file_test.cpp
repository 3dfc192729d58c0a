#include "data/data_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "data/faulty_file_system.hpp"
#include "data/folder_entries.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::FaultyFileSystem;
using testing::FolderEntries;
using testing::TempDir;

struct stat StatOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
  return info;
}

struct ModeCase {
  const char* name;
  mode_t mode;
};

const ModeCase kModeCases[] = {
    {"private to the owner", 0600},
    {"read-only for everyone", 0444},
    {"group may write, others nothing", 0660},
    {"open to all", 0666},
};

TEST(DataFile, ReplacedFileKeepsTheOldPermissionBits) {
  for (const ModeCase& c : kModeCases) {
    TempDir dir;
    dir.Write("OthrTemp.Dat", "old\r\n");
    ASSERT_EQ(::chmod((dir / "OthrTemp.Dat").c_str(), c.mode), 0) << "case " << c.name;
    FaultyFileSystem fs(dir.path());
    ReplaceDataFile(fs, "OthrTemp.Dat", "new\r\n");
    EXPECT_EQ(dir.Read("OthrTemp.Dat"), "new\r\n") << "case " << c.name;
    EXPECT_EQ(StatOf(dir / "OthrTemp.Dat").st_mode & 07777, c.mode) << "case " << c.name;
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"OthrTemp.Dat"})
        << "case " << c.name;
  }
}

TEST(DataFile, ReplacedFileKeepsTheOldOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  TempDir dir;
  dir.Write("Fan_VER.Dat", "old\r\n");
  ASSERT_EQ(::chown((dir / "Fan_VER.Dat").c_str(), 4321, 5432), 0);
  FaultyFileSystem fs(dir.path());
  ReplaceDataFile(fs, "Fan_VER.Dat", "new\r\n");
  const struct stat info = StatOf(dir / "Fan_VER.Dat");
  EXPECT_EQ(info.st_uid, 4321u);
  EXPECT_EQ(info.st_gid, 5432u);
  EXPECT_EQ(dir.Read("Fan_VER.Dat"), "new\r\n");
}

}  // namespace
}  // namespace barnvent
