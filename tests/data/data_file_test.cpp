#include "data/data_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/runtime_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/folder_entries.hpp"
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

struct LinkCase {
  const char* name;
  // Links made in the data folder, name and text, in this order.
  std::vector<std::pair<std::string, std::string>> links;
  // The file the links lead to, relative to the data folder; nothing there
  // before the save when `exists` is false.
  std::string target;
  bool exists;
};

const LinkCase kLinkCases[] = {
    {"relative link into a subfolder",
     {{"Fan_VER.Dat", "shared/fans.dat"}},
     "shared/fans.dat",
     true},
    {"relative link out of a subfolder",
     {{"Fan_VER.Dat", "sub/link"}, {"sub/link", "../shared/fans.dat"}},
     "shared/fans.dat",
     true},
    {"chain of links",
     {{"Fan_VER.Dat", "one"}, {"one", "shared/two"}, {"shared/two", "fans.dat"}},
     "shared/fans.dat",
     true},
    {"link to a file not there yet",
     {{"Fan_VER.Dat", "shared/fans.dat"}},
     "shared/fans.dat",
     false},
};

TEST(DataFile, SaveThroughASymbolicLinkReplacesTheFileItLeadsTo) {
  for (const LinkCase& c : kLinkCases) {
    TempDir dir;
    std::filesystem::create_directories(dir / "shared");
    std::filesystem::create_directories(dir / "sub");
    if (c.exists) {
      dir.Write(c.target, "old\r\n");
      ASSERT_EQ(::chmod((dir / c.target).c_str(), 0640), 0) << "case " << c.name;
    }
    for (const auto& [link, text] : c.links) std::filesystem::create_symlink(text, dir / link);
    FaultyFileSystem fs(dir.path());
    ReplaceDataFile(fs, "Fan_VER.Dat", "new\r\n");

    EXPECT_EQ(dir.Read(c.target), "new\r\n") << "case " << c.name;
    if (c.exists) {
      EXPECT_EQ(StatOf(dir / c.target).st_mode & 07777, 0640u) << "case " << c.name;
    }
    for (const auto& [link, text] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << "case " << c.name << " " << link;
      EXPECT_EQ(std::filesystem::read_symlink(dir / link), text) << "case " << c.name;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << "case " << c.name << " left " << entry.path();
    }
  }
}

TEST(DataFile, SaveThroughAnAbsoluteLinkReplacesTheFileItLeadsTo) {
  TempDir dir;
  TempDir elsewhere;
  elsewhere.Write("fans.dat", "old\r\n");
  std::filesystem::create_symlink(elsewhere / "fans.dat", dir / "Fan_VER.Dat");
  FaultyFileSystem fs(dir.path());
  ReplaceDataFile(fs, "Fan_VER.Dat", "new\r\n");
  EXPECT_EQ(elsewhere.Read("fans.dat"), "new\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "Fan_VER.Dat"));
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"Fan_VER.Dat"});
  EXPECT_EQ(FolderEntries(elsewhere.path()), std::vector<std::string>{"fans.dat"});
}

TEST(DataFile, LinksInACircleEndTheSaveWithTooManyLinks) {
  TempDir dir;
  std::filesystem::create_symlink("OthrTemp.Dat", dir / "loop");
  std::filesystem::create_symlink("loop", dir / "OthrTemp.Dat");
  FaultyFileSystem fs(dir.path());
  try {
    ReplaceDataFile(fs, "OthrTemp.Dat", "new\r\n");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Runtime error 040 at OthrTemp.Dat.");
  }
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"OthrTemp.Dat", "loop"}));
}

}  // namespace
}  // namespace barnvent
