// The data folder as the data files see it: a small POSIX-shaped interface, so
// that a test can stand between the files and the system and make any call
// fail with the error it chooses.
//
// Every call works on names relative to the data folder (an absolute name
// stands for itself) and reports a failure the way POSIX does: -1 with errno
// set. Besides the data folder, a file system knows the folders of the files
// installed with the program (data/installed_data.hpp), where a data file
// missing from the data folder is looked for.
#ifndef BARNVENT_DATA_FILE_SYSTEM_HPP_
#define BARNVENT_DATA_FILE_SYSTEM_HPP_

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace barnvent {

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // open(2) on `name`; returns a descriptor.
  virtual int Open(const std::string& name, int flags, mode_t mode) = 0;
  // read(2), write(2), pwrite(2), fsync(2), ftruncate(2), fstat(2) and
  // close(2) on a descriptor from Open.
  virtual ssize_t Read(int fd, char* buffer, std::size_t size) = 0;
  virtual ssize_t Write(int fd, const char* data, std::size_t size) = 0;
  virtual ssize_t Pwrite(int fd, const char* data, std::size_t size, off_t offset) = 0;
  virtual int Fsync(int fd) = 0;
  virtual int Ftruncate(int fd, off_t length) = 0;
  virtual int Fstat(int fd, struct stat* info) = 0;
  virtual int Close(int fd) = 0;
  // rename(2) and unlink(2) inside the data folder.
  virtual int Rename(const std::string& from, const std::string& to) = 0;
  virtual int Unlink(const std::string& name) = 0;
  // Flushes the folder `folder` itself (the data folder when it is empty), so
  // that a rename done in it lasts.
  virtual int SyncFolder(const std::string& folder) = 0;
  // lstat(2) on `name`: a symbolic link is described itself, not followed.
  virtual int Lstat(const std::string& name, struct stat* info) = 0;
  // stat(2) on `name`: links are followed.
  virtual int Stat(const std::string& name, struct stat* info) = 0;
  // Whether the user may open `name` for writing, by the effective user and
  // group as open(2) would judge it (faccessat(2) with W_OK and AT_EACCESS):
  // 0, or -1 with errno set.
  virtual int CheckWritable(const std::string& name) = 0;
  // The text of the symbolic link `name` (readlink(2)), or nothing with errno
  // set.
  virtual std::optional<std::string> ReadLink(const std::string& name) = 0;
  // fchown(2) and fchmod(2) on a descriptor from Open.
  virtual int Fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int Fchmod(int fd, mode_t mode) = 0;
  // The names of the folder's entries ("." and ".." left out), or nothing
  // with errno set when the folder cannot be listed.
  virtual std::optional<std::vector<std::string>> ListFolder() = 0;
  // The folders of installed files, in the order they are searched; none
  // unless the file system was given some.
  virtual std::vector<std::string> InstalledFolders() const { return {}; }
};

// The real thing: the system calls themselves, with names taken relative to
// `folder` (the current folder when it is empty), and `installed_folders` as
// the folders of installed files.
class PosixFileSystem : public FileSystem {
 public:
  explicit PosixFileSystem(std::filesystem::path folder = {},
                           std::vector<std::string> installed_folders = {});

  int Open(const std::string& name, int flags, mode_t mode) override;
  ssize_t Read(int fd, char* buffer, std::size_t size) override;
  ssize_t Write(int fd, const char* data, std::size_t size) override;
  ssize_t Pwrite(int fd, const char* data, std::size_t size, off_t offset) override;
  int Fsync(int fd) override;
  int Ftruncate(int fd, off_t length) override;
  int Fstat(int fd, struct stat* info) override;
  int Close(int fd) override;
  int Rename(const std::string& from, const std::string& to) override;
  int Unlink(const std::string& name) override;
  int SyncFolder(const std::string& folder) override;
  int Lstat(const std::string& name, struct stat* info) override;
  int Stat(const std::string& name, struct stat* info) override;
  int CheckWritable(const std::string& name) override;
  std::optional<std::string> ReadLink(const std::string& name) override;
  int Fchown(int fd, uid_t owner, gid_t group) override;
  int Fchmod(int fd, mode_t mode) override;
  std::optional<std::vector<std::string>> ListFolder() override;
  std::vector<std::string> InstalledFolders() const override { return installed_folders_; }

 private:
  std::string PathOf(const std::string& name) const;

  std::filesystem::path folder_;
  std::vector<std::string> installed_folders_;
};

// The current folder, where the program finds its data files, with the
// installed files of the running program (InstalledDataFolders). Only
// main reaches it: everything below is handed the file system it works on.
FileSystem& DefaultFileSystem();

// errno as a failure code: never 0, so that a failure always reads as one.
int LastSystemError();

}  // namespace barnvent

#endif  // BARNVENT_DATA_FILE_SYSTEM_HPP_
