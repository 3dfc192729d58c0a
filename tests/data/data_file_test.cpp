/*
 * Saves and loads data files in a real temporary folder and checks what is left on disk, not only
 * what the calls report. A test lays out files, links or special entries, puts a FaultyFileSystem
 * over the folder, calls ReplaceDataFile, ReadDataFile or LoadFanData, then looks at contents,
 * modes, owners and folder listings. The FaultyFileSystem both injects errors and keeps a record
 * of openings and bytes read, so it must be set up after the entries and before the call.
 * ReplaceDataFile is seen to work in two ways: through a temporary file beside the target, or by
 * writing in place where replacing would lose something or is not permitted.
 */
#include "data/data_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/data_file_names.hpp"
#include "data/fan_file.hpp"
#include "data/ordinary_user.hpp"
#include "data/runtime_error.hpp"
#include "support/faulty_file_system.hpp"
#include "support/folder_entries.hpp"
#include "support/temp_dir.hpp"

namespace barnvent {
namespace {

using testing::AsOrdinaryUser;
using testing::Call;
using testing::CallName;
using testing::FaultyFileSystem;
using testing::FolderEntries;
using testing::GiveToOrdinaryUser;
using testing::TempDir;

// Uses lstat, so a symbolic link is described itself and not what it leads to. When the call
// fails, the expectation is recorded and the zeroed struct is returned, so the test goes on with
// mode, owner and inode 0.
struct stat StatOf(const std::filesystem::path& file) {
  struct stat info {};
  EXPECT_EQ(::lstat(file.c_str(), &info), 0) << file;
  return info;
}

struct ModeCase {
  const char* name;
  mode_t mode;
};

// The modes differ from the 0600 a temporary file is opened with in all but the first case, so a
// save that forgot to carry the old mode over would show.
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
    // The mask 07777 drops the file type bits, which st_mode also holds, and keeps the set-id and
    // sticky bits along with the nine permission bits.
    EXPECT_EQ(StatOf(dir / "OthrTemp.Dat").st_mode & 07777, c.mode) << "case " << c.name;
    // Comparing the whole listing also proves that no temporary file was left beside the replaced
    // one.
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"OthrTemp.Dat"})
        << "case " << c.name;
  }
}

TEST(DataFile, ReplacedFileKeepsTheOldOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
  TempDir dir;
  dir.Write("Fan_VER.Dat", "old\r\n");
  // The user and group numbers differ from each other, so exchanging the two would not pass
  // unnoticed.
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

// The text of a link is resolved from the folder the link lies in, not from the data folder. In
// the chain, Fan_VER.Dat leads to one, one leads to shared/two, and the text fans.dat found there
// means shared/fans.dat.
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
      // 0640 is not the 0600 of a fresh temporary file, so finding it after the save shows that
      // the mode came from the target of the link.
      ASSERT_EQ(::chmod((dir / c.target).c_str(), 0640), 0) << "case " << c.name;
    }
    // create_symlink takes the text first and the place of the link second. The text need not lead
    // anywhere yet, so a chain can be built from its first link on.
    for (const auto& [link, text] : c.links) std::filesystem::create_symlink(text, dir / link);
    FaultyFileSystem fs(dir.path());
    ReplaceDataFile(fs, "Fan_VER.Dat", "new\r\n");

    EXPECT_EQ(dir.Read(c.target), "new\r\n") << "case " << c.name;
    if (c.exists) {
      EXPECT_EQ(StatOf(dir / c.target).st_mode & 07777, 0640u) << "case " << c.name;
    }
    // The links must survive with their text unchanged; renaming a new file over Fan_VER.Dat
    // itself would turn the link into a regular file and cut it off from the target.
    for (const auto& [link, text] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(dir / link)) << "case " << c.name << " " << link;
      EXPECT_EQ(std::filesystem::read_symlink(dir / link), text) << "case " << c.name;
    }
    // The search goes into subfolders because a temporary file made beside the target lies in
    // shared, not at the top of the data folder.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
      EXPECT_NE(entry.path().extension(), ".tmp") << "case " << c.name << " left " << entry.path();
    }
  }
}

// The target lies in a second temporary folder outside the data folder, so both listings are
// compared: neither may keep a temporary file, and the link must remain a link.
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
    // 40 is ELOOP on Linux. The place is the name the caller gave, not the link at which the
    // search ended.
    EXPECT_EQ(std::string(e.what()), "Runtime error 040 at OthrTemp.Dat.");
  }
  // The expected names stand in byte order, where capitals come before small letters.
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"OthrTemp.Dat", "loop"}));
}

// The text of the error a step ends with, or "" when it ends normally.
std::string ErrorOf(const std::function<void()>& step) {
  // Only RuntimeError is turned into text; another exception passes through and fails the test.
  // The message is copied into the returned string before the exception object is gone.
  try {
    step();
  } catch (const RuntimeError& e) {
    return e.what();
  }
  return "";
}

// The kinds of entry that are not regular files, made in the data folder
// under `name`. A device is a private node in the test folder (only the
// superuser can make one), never a real device.
enum class Kind { kFolder, kFifo, kSocket, kDevice, kLinkToFifo, kLinkToFolder };

struct KindCase {
  const char* name;
  Kind kind;
  const char* message;  // of the error for "Fan_VER.Dat"
};

// A folder gives 21 (EISDIR on Linux) and the other kinds give 13 (EACCES). A link is judged by
// what it leads to, so the two link cases carry the same messages as a plain FIFO and a plain
// folder.
const KindCase kKindCases[] = {
    {"folder", Kind::kFolder, "Runtime error 021 at Fan_VER.Dat (a folder, not a regular file)."},
    {"FIFO", Kind::kFifo, "Runtime error 013 at Fan_VER.Dat (a FIFO, not a regular file)."},
    {"socket", Kind::kSocket, "Runtime error 013 at Fan_VER.Dat (a socket, not a regular file)."},
    {"device", Kind::kDevice,
     "Runtime error 013 at Fan_VER.Dat (a character device, not a regular file)."},
    {"link to a FIFO", Kind::kLinkToFifo,
     "Runtime error 013 at Fan_VER.Dat (a FIFO, not a regular file)."},
    {"link to a folder", Kind::kLinkToFolder,
     "Runtime error 021 at Fan_VER.Dat (a folder, not a regular file)."},
};

// Makes the entry; false when this user cannot make one of its kind.
bool MakeEntry(const TempDir& dir, const std::string& name, Kind kind) {
  const std::filesystem::path path = dir / name;
  switch (kind) {
    case Kind::kFolder:
      return std::filesystem::create_directory(path);
    case Kind::kFifo:
      return ::mkfifo(path.c_str(), 0666) == 0;
    case Kind::kSocket: {
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      // The address starts out zeroed and at most one byte less than the room is copied, so the
      // path always keeps its closing zero byte.
      std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
      // Binding is what creates the entry in the folder. Closing the descriptor afterwards does
      // not remove it, so the socket entry is still there for the test.
      const bool bound =
          ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      ::close(fd);
      return bound;
    }
    case Kind::kDevice:
      // The numbers of the null device, on a node of the test's own.
      return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    case Kind::kLinkToFifo:
      // The link is made first and leads nowhere until the next line creates pipe in the same
      // folder. This kind therefore puts two entries into the folder, as the link to a folder
      // does.
      std::filesystem::create_symlink("pipe", path);
      return ::mkfifo((dir / "pipe").c_str(), 0666) == 0;
    case Kind::kLinkToFolder:
      std::filesystem::create_symlink("sub", path);
      return std::filesystem::create_directory(dir / "sub");
  }
  return false;
}

// Built on StatOf, so for the two link kinds this gives S_IFLNK and not the kind of the entry
// behind the link.
mode_t KindBits(const std::filesystem::path& path) { return StatOf(path).st_mode & S_IFMT; }

// Asks for a refusal by kind before a byte is read. An opening is ruled out for the device alone;
// the other kinds may be opened as long as the call returns and reads nothing.
TEST(DataFile, OnlyRegularFilesAreRead) {
  for (const KindCase& c : kKindCases) {
    TempDir dir;
    if (!MakeEntry(dir, "Fan_VER.Dat", c.kind)) continue;  // a device needs the superuser
    FaultyFileSystem fs(dir.path());
    // A FIFO without a writer would hold a blocking open for ever.
    EXPECT_EQ(ErrorOf([&] { ReadDataFile(fs, "Fan_VER.Dat"); }), c.message) << "case " << c.name;
    EXPECT_EQ(fs.bytes_read(), 0u) << "case " << c.name;
    // A device is never even opened: opening one can act on it.
    if (c.kind == Kind::kDevice) {
      EXPECT_TRUE(fs.opened().empty()) << "case " << c.name;
    }
  }
}

TEST(DataFile, LinkToAnEndlessDeviceIsNotRead) {
  TempDir dir;
  // Reading /dev/zero never comes to an end, so a loader that read until the end of the file would
  // not return. Unlike the device case above, this one needs no superuser.
  std::filesystem::create_symlink("/dev/zero", dir / "Fan_VER.Dat");
  FaultyFileSystem fs(dir.path());
  EXPECT_EQ(ErrorOf([&] { ReadDataFile(fs, "Fan_VER.Dat"); }),
            "Runtime error 013 at Fan_VER.Dat (a character device, not a regular file).");
  EXPECT_TRUE(fs.opened().empty());
}

TEST(DataFile, FileLargerThanTheBoundIsRefusedBeforeItIsRead) {
  // The bound is 16 shifted left by 20, or 16777216 bytes, and is itself allowed. Setting the
  // lowest bit gives 16777217, the smallest refused size. Three gigabytes is 3221225472, which
  // does not fit a signed 32-bit number, so a size narrowed on the way would show.
  struct Case {
    const char* name;
    off_t size;
    const char* message;
  } const kCases[] = {
      {"one byte over", off_t{16} << 20 | 1,
       "Runtime error 027 at Fan_VER.Dat (larger than 16 MiB)."},
      {"three gigabytes", off_t{3} << 30, "Runtime error 027 at Fan_VER.Dat (larger than 16 MiB)."},
      {"exactly the bound", off_t{16} << 20, ""},
  };
  for (const Case& c : kCases) {
    TempDir dir;
    dir.Write("Fan_VER.Dat", "");
    // Sparse: the file takes no room on the disk.
    ASSERT_EQ(::truncate((dir / "Fan_VER.Dat").c_str(), c.size), 0) << "case " << c.name;
    FaultyFileSystem fs(dir.path());
    std::string bytes;
    EXPECT_EQ(ErrorOf([&] { bytes = ReadDataFile(fs, "Fan_VER.Dat"); }), c.message)
        << "case " << c.name;
    // An empty message marks the case that must load. There the full size is compared, since zero
    // bytes_read is demanded only of a refusal.
    if (*c.message != '\0') {
      EXPECT_EQ(fs.bytes_read(), 0u) << "case " << c.name;
    } else {
      EXPECT_EQ(bytes.size(), static_cast<std::size_t>(c.size));
    }
  }
}

TEST(DataFile, LoaderStopsReadingOnceItsRecordsAreComplete) {
  std::string records;
  // The sixth value of line k is k and goes to FanVer[3][k], so FanVer[3][10] is 10 only when the
  // tenth record was read in full.
  for (int k = 1; k <= 10; ++k) records += " 1 2 3 4 5 " + std::to_string(k) + "\r\n";
  // A piece of 0 leaves the reads as they are. Pieces of 7 bytes cut the 14-byte lines in the
  // middle, and in the tenth line, which is 15 bytes long, they part the CR from the LF.
  for (const std::size_t piece : {std::size_t{0}, std::size_t{7}}) {
    TempDir dir;
    // Whatever follows the tenth record is never needed, however much of it
    // there is.
    dir.Write("Fan_VER.Dat", records + std::string(1 << 20, 'x'));
    FaultyFileSystem fs(dir.path());
    if (piece > 0) fs.ShortReads(piece);
    DesignData d;
    SetStartFileNames(d);
    LoadFanData(d, fs);
    EXPECT_EQ(d.FanVer[3][10], 10.0) << "reads of " << piece;
    // The ten records take 141 bytes and more than a megabyte follows, so the limit of 4096 leaves
    // room for one buffered read but not for reading the file to its end.
    EXPECT_LE(fs.bytes_read(), 4096u) << "reads of " << piece;
  }
}

TEST(DataFile, InterruptedCallsAreTakenUpAgain) {
  for (const Call call : {Call::kOpen, Call::kRead}) {
    TempDir dir;
    dir.Write("Fan_VER.Dat", "1 2 3 4 5 6\r\n");
    FaultyFileSystem fs(dir.path());
    // The call is interrupted twice before it may succeed, so taking it up again just once would
    // not be enough.
    fs.Fail(call, EINTR, 2);
    DesignData d;
    SetStartFileNames(d);
    EXPECT_EQ(ErrorOf([&] { LoadFanData(d, fs); }), "") << "case " << CallName(call);
    EXPECT_EQ(d.FanVer[3][1], 6.0) << "case " << CallName(call);
  }
}

TEST(DataFile, OnlyRegularFilesAreReplaced) {
  for (const KindCase& c : kKindCases) {
    TempDir dir;
    if (!MakeEntry(dir, "Fan_VER.Dat", c.kind)) continue;  // a device needs the superuser
    // Taken after MakeEntry, because the link kinds add a second entry, pipe or sub, that must
    // also still be there after the refused save.
    const std::vector<std::string> before = FolderEntries(dir.path());
    const mode_t kind = KindBits(dir / "Fan_VER.Dat");
    FaultyFileSystem fs(dir.path());
    EXPECT_EQ(ErrorOf([&] { ReplaceDataFile(fs, "Fan_VER.Dat", "new\r\n"); }), c.message)
        << "case " << c.name;
    EXPECT_EQ(KindBits(dir / "Fan_VER.Dat"), kind) << "case " << c.name;
    EXPECT_EQ(FolderEntries(dir.path()), before) << "case " << c.name;
    // Stricter than for reading: the refusal must come before anything is opened, be it the entry
    // itself or a temporary file.
    EXPECT_TRUE(fs.opened().empty()) << "case " << c.name;
  }
}

TEST(DataFile, PlantedTemporaryFileIsNeverFollowed) {
  TempDir dir;
  dir.Write("Fan_VER.Dat", "old\r\n");
  dir.Write("victim", "precious\r\n");
  // A link waits under the plain name a save might pick for its temporary file. Writing through it
  // would destroy victim, and renaming it into place would make Fan_VER.Dat a link.
  std::filesystem::create_symlink("victim", dir / "Fan_VER.Dat.tmp");
  FaultyFileSystem fs(dir.path());
  ReplaceDataFile(fs, "Fan_VER.Dat", "new\r\n");
  EXPECT_EQ(dir.Read("victim"), "precious\r\n");
  EXPECT_EQ(dir.Read("Fan_VER.Dat"), "new\r\n");
  // symlink_status does not follow links, so this fails if Fan_VER.Dat has become a link to a
  // regular file.
  EXPECT_TRUE(
      std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "Fan_VER.Dat")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "Fan_VER.Dat.tmp"));
  EXPECT_EQ(FolderEntries(dir.path()),
            (std::vector<std::string>{"Fan_VER.Dat", "Fan_VER.Dat.tmp", "victim"}));
}

TEST(DataFile, TemporaryFileIsFreshPrivateAndBesideTheFile) {
  TempDir dir;
  std::filesystem::create_directories(dir / "designs");
  FaultyFileSystem fs(dir.path());
  // The first name comes twice to show that a second save picks another temporary name. The others
  // show that the temporary file goes into the subfolder of the target, for a relative and for an
  // absolute name.
  const std::string names[] = {"Fan_VER.Dat", "Fan_VER.Dat", "designs/barn.toml",
                               (dir / "designs/other.toml").string()};
  std::vector<std::string> temporaries;
  for (const std::string& name : names) {
    // The number of openings before the save is the index of the first opening the save makes,
    // which has to be that of the temporary file. The assertion below keeps the index in range.
    const std::size_t first = fs.openings().size();
    ReplaceDataFile(fs, name, "new\r\n");
    ASSERT_GT(fs.openings().size(), first) << name;
    const FaultyFileSystem::Opening& opening = fs.openings()[first];
    // Calling rfind with position 0 tests for a prefix only. As the prefix is the whole name with
    // its folders, it also proves that the temporary file lies beside the target, as a rename
    // within one file system needs.
    EXPECT_EQ(opening.name.rfind(name + ".", 0), 0u) << opening.name;
    EXPECT_EQ(opening.name.substr(opening.name.size() - 4), ".tmp") << opening.name;
    // O_CREAT with O_EXCL makes the opening fail when the name exists in whatever form, a dangling
    // link included, so an entry already there is neither reused nor followed.
    EXPECT_EQ(opening.flags & (O_CREAT | O_EXCL | O_NOFOLLOW), O_CREAT | O_EXCL | O_NOFOLLOW)
        << opening.name;
    EXPECT_EQ(opening.flags & O_TRUNC, 0) << opening.name;
    // Nobody but the owner can open the file while it is being filled; a wider mode may be given
    // only later.
    EXPECT_EQ(opening.mode, 0600u) << opening.name;
    temporaries.push_back(opening.name);
  }
  EXPECT_NE(temporaries[0], temporaries[1]);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"Fan_VER.Dat", "designs"}));
  EXPECT_EQ(FolderEntries(dir / "designs"), (std::vector<std::string>{"barn.toml", "other.toml"}));
  EXPECT_EQ(dir.Read("designs/other.toml"), "new\r\n");
}

TEST(DataFile, NewFileGetsTheModeACreatedFileGets) {
  TempDir dir;
  // The mask takes its bits out of 0666, and 0666 without 027 is 0640. The mask belongs to the
  // whole process, so the previous one is put back after the save.
  const mode_t previous = ::umask(027);
  FaultyFileSystem fs(dir.path());
  ReplaceDataFile(fs, "OthrTemp.Dat", "new\r\n");
  ::umask(previous);
  EXPECT_EQ(StatOf(dir / "OthrTemp.Dat").st_mode & 07777, 0640u);
}

// A save made by an ordinary user in a folder of theirs.
struct PermissionCase {
  const char* name;
  bool file_exists;
  mode_t file_mode;
  bool foreign_file;  // the file belongs to the superuser
  mode_t folder_mode;
  std::string error;  // "" when the save is to succeed
};

// An existing file is judged by its own write permission, even where a rename would need only the
// folder's: 0444 is refused in a folder open to its owner. In a 0555 folder the existing writable
// file can still be saved, while a new one cannot be made.
const PermissionCase kPermissionCases[] = {
    {"read-only file", true, 0444, false, 0755, "Runtime error 013 at Fan_VER.Dat."},
    {"file of another user", true, 0644, true, 0755, "Runtime error 013 at Fan_VER.Dat."},
    {"folder where no file can be created", true, 0644, false, 0555, ""},
    {"new file in such a folder", false, 0, false, 0555, "Runtime error 013 at Fan_VER.Dat."},
    {"writable file in a writable folder", true, 0640, false, 0755, ""},
    // Written in place: a new file could not be given the other user.
    {"writable file of another user", true, 0666, true, 0755, ""},
};

TEST(DataFile, SaveDoesWhatWritingOverTheFileWouldDo) {
  for (const PermissionCase& c : kPermissionCases) {
    if (c.foreign_file && ::geteuid() != 0) continue;  // only the superuser can make one
    TempDir dir;
    ASSERT_TRUE(GiveToOrdinaryUser(dir.path())) << "case " << c.name;
    if (c.file_exists) {
      dir.Write("Fan_VER.Dat", "old\r\n");
      if (!c.foreign_file) {
        ASSERT_TRUE(GiveToOrdinaryUser(dir / "Fan_VER.Dat")) << "case " << c.name;
      }
      ASSERT_EQ(::chmod((dir / "Fan_VER.Dat").c_str(), c.file_mode), 0) << "case " << c.name;
    }
    // The folder gets its mode only after the file is in it, since a folder of mode 0555 would
    // refuse the file to a test run by an ordinary user.
    ASSERT_EQ(::chmod(dir.path().c_str(), c.folder_mode), 0) << "case " << c.name;
    const ino_t inode = c.file_exists ? StatOf(dir / "Fan_VER.Dat").st_ino : 0;
    const std::string result = AsOrdinaryUser([&] {
      FaultyFileSystem fs(dir.path());
      return ErrorOf([&] { ReplaceDataFile(fs, "Fan_VER.Dat", "new\r\n"); });
    });
    ::chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(result, c.error) << "case " << c.name;
    if (c.file_exists) {
      EXPECT_EQ(dir.Read("Fan_VER.Dat"), c.error.empty() ? "new\r\n" : "old\r\n")
          << "case " << c.name;
      EXPECT_EQ(StatOf(dir / "Fan_VER.Dat").st_mode & 07777, c.file_mode) << "case " << c.name;
      // The expected owner is the superuser for a foreign file, kNobody when the superuser runs
      // the test and gave the file away, and otherwise the user running the test.
      EXPECT_EQ(StatOf(dir / "Fan_VER.Dat").st_uid, c.foreign_file     ? 0
                                                    : ::geteuid() == 0 ? testing::kNobody
                                                                       : ::geteuid())
          << "case " << c.name;
      // Written in place or not at all when no file can be created.
      if (c.folder_mode == 0555) {
        // An unchanged inode number proves that the file was not replaced by a new one under the
        // same name.
        EXPECT_EQ(StatOf(dir / "Fan_VER.Dat").st_ino, inode) << "case " << c.name;
      }
    }
    // The one case without a file ends in an error, so there the folder must stay empty.
    EXPECT_EQ(FolderEntries(dir.path()),
              c.file_exists ? std::vector<std::string>{"Fan_VER.Dat"} : std::vector<std::string>{})
        << "case " << c.name;
  }
}

TEST(DataFile, FileWithOtherHardLinksIsWrittenInPlace) {
  TempDir dir;
  dir.Write("OthrTemp.Dat", "a longer old content\r\n");
  // Both names share one inode. A rename would give OthrTemp.Dat a new inode and leave
  // hours.backup with the old bytes, so the save has to write in place. The old content has 22
  // bytes and the new one 5, so the file must be cut as well.
  std::filesystem::create_hard_link(dir / "OthrTemp.Dat", dir / "hours.backup");
  FaultyFileSystem fs(dir.path());
  ReplaceDataFile(fs, "OthrTemp.Dat", "new\r\n");
  EXPECT_EQ(dir.Read("OthrTemp.Dat"), "new\r\n");
  EXPECT_EQ(dir.Read("hours.backup"), "new\r\n");
  EXPECT_EQ(StatOf(dir / "OthrTemp.Dat").st_nlink, 2u);
  EXPECT_EQ(FolderEntries(dir.path()), (std::vector<std::string>{"OthrTemp.Dat", "hours.backup"}));
}

TEST(DataFile, TemporaryRefusedForLackOfPermissionFallsBackToWritingInPlace) {
  TempDir dir;
  dir.Write("OthrTemp.Dat", "old\r\n");
  FaultyFileSystem fs(dir.path());
  // Only the first opening, that of the temporary file, is refused. The second entry of opened is
  // then the data file itself, which shows the change to writing in place.
  fs.Fail(Call::kOpen, EACCES, 1);
  ReplaceDataFile(fs, "OthrTemp.Dat", "new\r\n");
  EXPECT_EQ(dir.Read("OthrTemp.Dat"), "new\r\n");
  ASSERT_EQ(fs.opened().size(), 2u);
  EXPECT_EQ(fs.opened()[1], "OthrTemp.Dat");
  EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"OthrTemp.Dat"});
}

TEST(DataFile, FailedInPlaceSaveWritesTheOldBytesBack) {
  struct Case {
    Call failing;
    int error;
    const char* message;
  } const kCases[] = {
      {Call::kPwrite, ENOSPC, "Runtime error 028 at OthrTemp.Dat."},
      {Call::kFtruncate, EIO, "Runtime error 005 at OthrTemp.Dat."},
      {Call::kFsync, EIO, "Runtime error 005 at OthrTemp.Dat."},
      {Call::kRead, EIO, "Runtime error 005 at OthrTemp.Dat."},
  };
  // Shorter and longer than the new content, so that a cut or an extension
  // left behind shows.
  for (const std::string old_bytes : {"old\r\n", "a much longer old content\r\n"}) {
    // The new content has 17 bytes, between the 5 and the 27 of the two old ones, so each failing
    // call is met both by a file that grows and by one that shrinks.
    for (const Case& c : kCases) {
      TempDir dir;
      dir.Write("OthrTemp.Dat", old_bytes);
      // The second hard link forces the save to write in place, where no untouched old file would
      // remain to fall back on.
      std::filesystem::create_hard_link(dir / "OthrTemp.Dat", dir / "hours.backup");
      FaultyFileSystem fs(dir.path());
      // The call fails just once, so the same kind of call can succeed when the old bytes are put
      // back.
      fs.Fail(c.failing, c.error, 1);
      EXPECT_EQ(ErrorOf([&] { ReplaceDataFile(fs, "OthrTemp.Dat", "the new content\r\n"); }),
                c.message)
          << "case " << CallName(c.failing);
      EXPECT_EQ(dir.Read("hours.backup"), old_bytes) << "case " << CallName(c.failing);
      EXPECT_EQ(FolderEntries(dir.path()),
                (std::vector<std::string>{"OthrTemp.Dat", "hours.backup"}))
          << "case " << CallName(c.failing);
    }
  }
}

}  // namespace
}  // namespace barnvent
