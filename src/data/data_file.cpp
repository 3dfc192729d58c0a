#include "data/data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <optional>

#include "data/runtime_error.hpp"

namespace barnvent {
namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;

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

// Gives the new file `fd` the owner, group and permission bits of the old
// file `name`, as writing over the old file in place would have kept them: a
// file the user made read-only for others, or one that belongs to someone
// else, stays so after a save. This is best effort: a new file whose owner
// cannot be set (only the superuser may give a file away) is still saved.
void KeepOwnerAndMode(FileSystem& fs, const std::string& name, int fd) {
  struct stat old_file {};
  if (fs.Lstat(name, &old_file) != 0 || !S_ISREG(old_file.st_mode)) return;
  // Changing the owner can clear the set-user-ID and set-group-ID bits, so
  // the mode is set after it.
  fs.Fchown(fd, old_file.st_uid, old_file.st_gid);
  fs.Fchmod(fd, old_file.st_mode & 07777);
}

}  // namespace

std::string ReadDataFile(FileSystem& fs, const std::string& name) {
  const int fd = fs.Open(name, O_RDONLY, 0);
  if (fd < 0) {
    const int error = LastSystemError();
    throw RuntimeError(error == ENOENT ? kFileNotFound : error, name);
  }
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = fs.Read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = LastSystemError();
      fs.Close(fd);
      throw RuntimeError(error, name);
    }
  }
  if (fs.Close(fd) != 0) throw RuntimeError(LastSystemError(), name);
  return bytes;
}

void ReplaceDataFile(FileSystem& fs, const std::string& name, std::string_view bytes) {
  const std::string file = FileBehindLinks(fs, name);
  const std::string temporary = file + ".tmp";
  const int fd = fs.Open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) throw RuntimeError(LastSystemError(), name);
  KeepOwnerAndMode(fs, file, fd);

  // The error number is taken before the clean-up calls, which may change it.
  const auto fail = [&](bool still_open) {
    const int error = LastSystemError();
    if (still_open) fs.Close(fd);
    fs.Unlink(temporary);
    throw RuntimeError(error, name);
  };

  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = fs.Write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (wrote == 0) {
      // A write that takes nothing of a non-empty buffer would loop forever.
      errno = EIO;
      fail(true);
    } else if (errno != EINTR) {
      fail(true);
    }
  }
  if (fs.Fsync(fd) != 0) fail(true);
  if (fs.Close(fd) != 0) fail(false);
  if (fs.Rename(temporary, file) != 0) fail(false);
  // The new file is in place whatever happens now; flushing the folder only
  // makes the rename survive a power cut, and some file systems cannot do it.
  fs.SyncFolder();
}

}  // namespace barnvent
