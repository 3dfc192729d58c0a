// A file system that hands every call on to another one: the base of fakes
// that change a few calls (make one fail, record the names opened) and leave
// the rest to a real or in-memory folder.
#ifndef BARNVENT_DATA_FORWARDING_FILE_SYSTEM_HPP_
#define BARNVENT_DATA_FORWARDING_FILE_SYSTEM_HPP_

#include "data/file_system.hpp"

namespace barnvent {

// Every call goes to `target` unchanged, errno included. A subclass overrides
// only the calls it alters and calls the base for the real work.
// REQUIRES: `target` outlives this object.
class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& target) : target_(target) {}

  int Open(const std::string& name, int flags, mode_t mode) override {
    return target_.Open(name, flags, mode);
  }
  ssize_t Read(int fd, char* buffer, std::size_t size) override {
    return target_.Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override {
    return target_.Write(fd, data, size);
  }
  ssize_t Pwrite(int fd, const char* data, std::size_t size, off_t offset) override {
    return target_.Pwrite(fd, data, size, offset);
  }
  int Fsync(int fd) override { return target_.Fsync(fd); }
  int Ftruncate(int fd, off_t length) override { return target_.Ftruncate(fd, length); }
  int Fstat(int fd, struct stat* info) override { return target_.Fstat(fd, info); }
  int Close(int fd) override { return target_.Close(fd); }
  int Rename(const std::string& from, const std::string& to) override {
    return target_.Rename(from, to);
  }
  int Unlink(const std::string& name) override { return target_.Unlink(name); }
  int SyncFolder(const std::string& folder) override { return target_.SyncFolder(folder); }
  int Lstat(const std::string& name, struct stat* info) override {
    return target_.Lstat(name, info);
  }
  int Stat(const std::string& name, struct stat* info) override { return target_.Stat(name, info); }
  int CheckWritable(const std::string& name) override { return target_.CheckWritable(name); }
  std::optional<std::string> ReadLink(const std::string& name) override {
    return target_.ReadLink(name);
  }
  int Fchown(int fd, uid_t owner, gid_t group) override { return target_.Fchown(fd, owner, group); }
  int Fchmod(int fd, mode_t mode) override { return target_.Fchmod(fd, mode); }
  std::optional<std::vector<std::string>> ListFolder() override { return target_.ListFolder(); }
  std::vector<std::string> InstalledFolders() const override { return target_.InstalledFolders(); }

  FileSystem& target() { return target_; }

 private:
  FileSystem& target_;
};

}  // namespace barnvent

#endif  // BARNVENT_DATA_FORWARDING_FILE_SYSTEM_HPP_
