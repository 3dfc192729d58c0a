#include "data/data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>

#include "data/runtime_error.hpp"

namespace barnvent {
namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;
// A block of a data file: the readers stop after the block holding the last
// number they need.
constexpr std::size_t kBlockSize = 4096;
// Fresh names tried for a temporary file before the save gives up; another
// file of a name drawn from 62^8 is all but impossible.
constexpr int kTemporaryNameTries = 100;

// What kind of entry a non-regular file is, for the place of an error.
const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISLNK(mode)) return "a symbolic link";
  return "not a file";
}

// Ends the run for an entry that is not a regular file. A folder gets the
// error the system gives for reading or writing one; every other kind would
// be read or written as if it were a file (a device, a FIFO that blocks), so
// it is refused as access to it would be.
[[noreturn]] void ThrowNotRegular(const std::string& name, mode_t mode) {
  const int code = S_ISDIR(mode) ? EISDIR : EACCES;
  throw RuntimeError(code, name + " (" + KindOf(mode) + ", not a regular file)");
}

[[noreturn]] void ThrowTooLarge(const std::string& name) {
  throw RuntimeError(EFBIG, name + " (larger than 16 MiB)");
}

// open(2), taken up again when a signal interrupts it.
int OpenRetrying(FileSystem& fs, const std::string& name, int flags, mode_t mode) {
  for (;;) {
    const int fd = fs.Open(name, flags, mode);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

// The file that writing to `name` changes: `name` itself, or, when `name` is
// a symbolic link, the file at the end of its chain of links (which need not
// exist yet). Renaming the new file over the link itself would put a plain
// file in its place and leave the file it leads to, which the user meant to
// save to, unchanged.
std::string FileBehindLinks(FileSystem& fs, const std::string& name) {
  std::filesystem::path file = name;
  for (int links = 0;; ++links) {
    struct stat entry {};
    if (fs.Lstat(file.string(), &entry) != 0 || !S_ISLNK(entry.st_mode)) return file.string();
    if (links == kMaxLinks) throw RuntimeError(ELOOP, name);
    const std::optional<std::string> target = fs.ReadLink(file.string());
    if (!target) throw RuntimeError(LastSystemError(), name);
    // A relative link leads from the folder that holds it; an absolute one
    // replaces the whole path.
    file = file.parent_path() / *target;
  }
}

// The permission bits a file created by the program gets: those the user's
// file-creation mask lets through.
mode_t CreatedFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Creates a new temporary file beside `file` under a name nobody can foresee,
// so that nothing planted in the folder (a link, a file of another user) is
// ever written through; sets `temporary` to its name. Returns the descriptor,
// or -1 with errno set.
int CreateTemporary(FileSystem& fs, const std::string& file, std::string& temporary) {
  static constexpr char kLetters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
  for (int tries = 0; tries < kTemporaryNameTries; ++tries) {
    temporary = file;
    temporary += '.';
    for (int i = 0; i < 8; ++i) temporary += kLetters[letter(random)];
    temporary += ".tmp";
    const int fd = OpenRetrying(fs, temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// Writes all of `bytes`: at the descriptor's position with write(2), or at
// `offset` on with pwrite(2). False with errno set when a write fails.
bool WriteAll(FileSystem& fs, int fd, std::string_view bytes, std::optional<off_t> offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const char* data = bytes.data() + done;
    const std::size_t size = bytes.size() - done;
    const ssize_t wrote = offset ? fs.Pwrite(fd, data, size, *offset + static_cast<off_t>(done))
                                 : fs.Write(fd, data, size);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (wrote == 0) {
      // A write that takes nothing of a non-empty buffer would loop forever.
      errno = EIO;
      return false;
    } else if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// The in-place save: what writing over the old file would have done, with
// the old bytes kept so that a failure part way can put them back.
void ReplaceInPlace(FileSystem& fs, const std::string& name, const std::string& file,
                    std::string_view bytes) {
  const int fd = OpenRetrying(fs, file, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0);
  if (fd < 0) throw RuntimeError(LastSystemError(), name);
  struct stat info {};
  if (fs.Fstat(fd, &info) != 0) {
    const int error = LastSystemError();
    fs.Close(fd);
    throw RuntimeError(error, name);
  }
  if (!S_ISREG(info.st_mode)) {
    fs.Close(fd);
    ThrowNotRegular(name, info.st_mode);
  }

  std::string old_bytes;
  char buffer[kBlockSize];
  for (;;) {
    const ssize_t got = fs.Read(fd, buffer, sizeof buffer);
    if (got > 0) {
      old_bytes.append(buffer, static_cast<std::size_t>(got));
      if (old_bytes.size() > kMaxDataFileSize) {
        fs.Close(fd);
        ThrowTooLarge(name);
      }
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = LastSystemError();
      fs.Close(fd);
      throw RuntimeError(error, name);
    }
  }

  if (!WriteAll(fs, fd, bytes, 0) || fs.Ftruncate(fd, static_cast<off_t>(bytes.size())) != 0 ||
      fs.Fsync(fd) != 0) {
    const int error = LastSystemError();
    // The old bytes go back whatever happened to the new ones; a failure
    // here leaves nothing better to do, and the first error is the one
    // reported.
    WriteAll(fs, fd, old_bytes, 0);
    fs.Ftruncate(fd, static_cast<off_t>(old_bytes.size()));
    fs.Fsync(fd);
    fs.Close(fd);
    throw RuntimeError(error, name);
  }
  if (fs.Close(fd) != 0) throw RuntimeError(LastSystemError(), name);
}

}  // namespace

DataFileReader::DataFileReader(FileSystem& fs, std::string name) : fs_(fs), name_(std::move(name)) {
  // Looked at before it is opened, so that no device is ever opened (opening
  // one can act on it), and again once it is open, in case the name was
  // changed in between.
  struct stat info {};
  if (fs_.Stat(name_, &info) == 0 && !S_ISREG(info.st_mode)) ThrowNotRegular(name_, info.st_mode);
  fd_ = OpenRetrying(fs_, name_, O_RDONLY | O_NONBLOCK | O_NOCTTY, 0);
  if (fd_ < 0) {
    const int error = LastSystemError();
    throw RuntimeError(error == ENOENT ? kFileNotFound : error, name_);
  }
  if (fs_.Fstat(fd_, &info) != 0) {
    const int error = LastSystemError();
    fs_.Close(fd_);
    fd_ = -1;
    throw RuntimeError(error, name_);
  }
  if (!S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > kMaxDataFileSize) {
    fs_.Close(fd_);
    fd_ = -1;
    if (!S_ISREG(info.st_mode)) ThrowNotRegular(name_, info.st_mode);
    ThrowTooLarge(name_);
  }
}

DataFileReader::~DataFileReader() {
  if (fd_ >= 0) fs_.Close(fd_);
}

bool DataFileReader::ReadBlock(std::string& bytes) {
  if (fd_ < 0) return false;
  char buffer[kBlockSize];
  for (;;) {
    const ssize_t got = fs_.Read(fd_, buffer, sizeof buffer);
    if (got > 0) {
      // A file that grows while it is read (or says it is smaller than it
      // is) is held to the same bound as one that is large from the start.
      taken_ += static_cast<std::size_t>(got);
      if (taken_ > kMaxDataFileSize) ThrowTooLarge(name_);
      bytes.append(buffer, static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0) return false;
    if (errno != EINTR) throw RuntimeError(LastSystemError(), name_);
  }
}

void DataFileReader::Close() {
  const int fd = fd_;
  fd_ = -1;
  if (fd >= 0 && fs_.Close(fd) != 0) throw RuntimeError(LastSystemError(), name_);
}

std::string ReadDataFile(FileSystem& fs, const std::string& name) {
  DataFileReader file(fs, name);
  std::string bytes;
  while (file.ReadBlock(bytes)) {
  }
  file.Close();
  return bytes;
}

void ReplaceDataFile(FileSystem& fs, const std::string& name, std::string_view bytes) {
  const std::string file = FileBehindLinks(fs, name);
  struct stat old_file {};
  const bool exists = fs.Lstat(file, &old_file) == 0;
  if (!exists && errno != ENOENT) throw RuntimeError(LastSystemError(), name);
  if (exists) {
    if (!S_ISREG(old_file.st_mode)) ThrowNotRegular(name, old_file.st_mode);
    // Writing over the file would have failed; a rename into the folder
    // would succeed and give the user a file they were not allowed to change.
    if (fs.CheckWritable(file) != 0) throw RuntimeError(LastSystemError(), name);
    // A rename would leave the other links with the old data.
    if (old_file.st_nlink > 1) {
      ReplaceInPlace(fs, name, file, bytes);
      return;
    }
  }

  std::string temporary;
  const int fd = CreateTemporary(fs, file, temporary);
  if (fd < 0) {
    const int error = LastSystemError();
    if (exists && (error == EACCES || error == EPERM)) {
      ReplaceInPlace(fs, name, file, bytes);
      return;
    }
    throw RuntimeError(error, name);
  }

  // The error number is taken before the clean-up calls, which may change it.
  const auto fail = [&](bool still_open) {
    const int error = LastSystemError();
    if (still_open) fs.Close(fd);
    fs.Unlink(temporary);
    throw RuntimeError(error, name);
  };

  // The new file gets the old one's owner, group and permission bits, as
  // writing over the old file would have kept them: a file the user made
  // read-only for others, or one that belongs to someone else, stays so. Only
  // the superuser may give a file away; when the new file cannot have the old
  // one's owner and group, the file is written in place instead, which keeps
  // them. The bits are set after the owner, since a change of owner can clear
  // the set-user-ID and set-group-ID bits.
  if (exists && fs.Fchown(fd, old_file.st_uid, old_file.st_gid) != 0) {
    fs.Close(fd);
    fs.Unlink(temporary);
    ReplaceInPlace(fs, name, file, bytes);
    return;
  }
  if (!WriteAll(fs, fd, bytes, std::nullopt)) fail(true);
  if (fs.Fsync(fd) != 0) fail(true);
  if (fs.Fchmod(fd, exists ? (old_file.st_mode & 07777) : CreatedFileMode()) != 0) fail(true);
  if (fs.Close(fd) != 0) fail(false);
  if (fs.Rename(temporary, file) != 0) fail(false);
  // The new file is in place whatever happens now; flushing the folder only
  // makes the rename survive a power cut, and some file systems cannot do it.
  fs.SyncFolder(std::filesystem::path(file).parent_path().string());
}

}  // namespace barnvent
