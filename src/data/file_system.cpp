/*
 * Carries out the FileSystem interface with POSIX calls. Calls that take a name pass it through
 * PathOf, which puts it under folder_, while calls on a descriptor go straight to the system. A
 * failure leaves its reason in errno, so code that must clean up afterwards saves errno and puts
 * it back before returning.
 */
#include "data/file_system.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "data/installed_data.hpp"

namespace barnvent {

PosixFileSystem::PosixFileSystem(std::filesystem::path folder,
                                 std::vector<std::string> installed_folders)
    : folder_(std::move(folder)), installed_folders_(std::move(installed_folders)) {}

std::string PosixFileSystem::PathOf(const std::string& name) const {
  // With no folder the name stays relative to the process's current folder. For an absolute name
  // the / operator below discards folder_ and yields the name itself.
  if (folder_.empty()) return name;
  return (folder_ / name).string();
}

int PosixFileSystem::Open(const std::string& name, int flags, mode_t mode) {
  // O_CLOEXEC keeps the descriptor from being inherited by a program started through exec.
  return ::open(PathOf(name).c_str(), flags | O_CLOEXEC, mode);
}

ssize_t PosixFileSystem::Read(int fd, char* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t PosixFileSystem::Write(int fd, const char* data, std::size_t size) {
  return ::write(fd, data, size);
}

ssize_t PosixFileSystem::Pwrite(int fd, const char* data, std::size_t size, off_t offset) {
  return ::pwrite(fd, data, size, offset);
}

int PosixFileSystem::Fsync(int fd) { return ::fsync(fd); }

int PosixFileSystem::Ftruncate(int fd, off_t length) { return ::ftruncate(fd, length); }

int PosixFileSystem::Fstat(int fd, struct stat* info) { return ::fstat(fd, info); }

int PosixFileSystem::Close(int fd) { return ::close(fd); }

int PosixFileSystem::Rename(const std::string& from, const std::string& to) {
  return ::rename(PathOf(from).c_str(), PathOf(to).c_str());
}

int PosixFileSystem::Unlink(const std::string& name) { return ::unlink(PathOf(name).c_str()); }

int PosixFileSystem::SyncFolder(const std::string& folder) {
  // An empty path cannot be opened, so when both names are empty the current folder is spelled out
  // as ".".
  const std::string path = !folder.empty()   ? PathOf(folder)
                           : folder_.empty() ? "."
                                             : folder_.string();
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  const int result = ::fsync(fd);
  // close may overwrite errno, so the error of fsync is carried across it.
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

int PosixFileSystem::Lstat(const std::string& name, struct stat* info) {
  return ::lstat(PathOf(name).c_str(), info);
}

int PosixFileSystem::Stat(const std::string& name, struct stat* info) {
  return ::stat(PathOf(name).c_str(), info);
}

int PosixFileSystem::CheckWritable(const std::string& name) {
  return ::faccessat(AT_FDCWD, PathOf(name).c_str(), W_OK, AT_EACCESS);
}

std::optional<std::string> PosixFileSystem::ReadLink(const std::string& name) {
  // readlink(2) does not say how long the text is; a result that fills the
  // whole buffer may have been cut, so the buffer grows until it does not.
  std::string text(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(PathOf(name).c_str(), text.data(), text.size());
    if (length < 0) return std::nullopt;
    // A link text of 256 bytes fills the first buffer exactly and is read again with 512; one of
    // 255 bytes is returned at once.
    if (static_cast<std::size_t>(length) < text.size()) {
      text.resize(static_cast<std::size_t>(length));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

int PosixFileSystem::Fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int PosixFileSystem::Fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

std::optional<std::vector<std::string>> PosixFileSystem::ListFolder() {
  const std::string folder = folder_.empty() ? "." : folder_.string();
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return std::nullopt;
  std::vector<std::string> names;
  // Held apart from errno because closedir, which runs however the loop ends, may change errno.
  int error = 0;
  for (;;) {
    // readdir tells the end of the folder from a failure only through errno.
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    // Copied at once, since the next readdir may overwrite the entry.
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  // An error partway discards the names gathered so far, so that a partial list is not taken for
  // the whole folder.
  if (error != 0) {
    errno = error;
    return std::nullopt;
  }
  return names;
}

FileSystem& DefaultFileSystem() {
  // A local static is built on the first call, and only once even if several threads arrive
  // together, so every caller shares one object.
  static PosixFileSystem current_folder = [] {
    std::vector<std::string> installed;
    for (const std::filesystem::path& folder : InstalledDataFolders()) {
      installed.push_back(folder.string());
    }
    return PosixFileSystem({}, std::move(installed));
  }();
  return current_folder;
}

// EIO stands in when errno is 0. Call this before anything else that may change errno.
int LastSystemError() { return errno != 0 ? errno : EIO; }

}  // namespace barnvent
