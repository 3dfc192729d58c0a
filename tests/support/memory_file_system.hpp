// A data folder held in memory for tests, fuzz targets and benchmarks: files
// are byte strings by name, so that a caller can hand the readers any bytes as
// a file without touching the disk, and read back what the writers left.
#ifndef BARNVENT_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_HPP_
#define BARNVENT_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_HPP_

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/file_system.hpp"

namespace barnvent::testing {

class MemoryFileSystem : public FileSystem {
 public:
  // The files of the folder, by name.
  std::map<std::string, std::string>& files() { return files_; }

  int Open(const std::string& name, int flags, mode_t /*mode*/) override {
    auto file = files_.find(name);
    if (file == files_.end()) {
      if ((flags & O_CREAT) == 0) {
        errno = ENOENT;
        return -1;
      }
      file = files_.emplace(name, std::string()).first;
    }
    if ((flags & O_TRUNC) != 0) file->second.clear();
    const int fd = next_fd_++;
    open_[fd] = Descriptor{name, 0};
    return fd;
  }

  ssize_t Read(int fd, char* buffer, std::size_t size) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    const std::string& bytes = files_[open->name];
    const std::size_t left = bytes.size() - std::min(open->position, bytes.size());
    const std::size_t count = std::min(size, left);
    std::memcpy(buffer, bytes.data() + open->position, count);
    open->position += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t Write(int fd, const char* data, std::size_t size) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    std::string& bytes = files_[open->name];
    bytes.replace(std::min(open->position, bytes.size()), size, data, size);
    open->position += size;
    return static_cast<ssize_t>(size);
  }

  ssize_t Pwrite(int fd, const char* data, std::size_t size, off_t offset) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    std::string& bytes = files_[open->name];
    const std::size_t at = static_cast<std::size_t>(offset);
    if (bytes.size() < at) bytes.resize(at, '\0');
    bytes.replace(at, size, data, size);
    return static_cast<ssize_t>(size);
  }

  int Fsync(int fd) override { return Find(fd) == nullptr ? -1 : 0; }

  int Ftruncate(int fd, off_t length) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    files_[open->name].resize(static_cast<std::size_t>(length), '\0');
    return 0;
  }

  int Fstat(int fd, struct stat* info) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    return Lstat(open->name, info);
  }

  int Close(int fd) override {
    if (open_.erase(fd) == 0) {
      errno = EBADF;
      return -1;
    }
    return 0;
  }

  int Rename(const std::string& from, const std::string& to) override {
    const auto file = files_.find(from);
    if (file == files_.end()) {
      errno = ENOENT;
      return -1;
    }
    std::string bytes = std::move(file->second);
    files_.erase(file);
    files_[to] = std::move(bytes);
    return 0;
  }

  int Unlink(const std::string& name) override {
    if (files_.erase(name) == 0) {
      errno = ENOENT;
      return -1;
    }
    return 0;
  }

  int SyncFolder(const std::string& /*folder*/) override { return 0; }

  // Every file is a plain file, read and written by all; there are no links.
  int Lstat(const std::string& name, struct stat* info) override {
    if (files_.count(name) == 0) {
      errno = ENOENT;
      return -1;
    }
    *info = {};
    info->st_mode = S_IFREG | 0666;
    info->st_size = static_cast<off_t>(files_[name].size());
    return 0;
  }

  int Stat(const std::string& name, struct stat* info) override { return Lstat(name, info); }

  int CheckWritable(const std::string& name) override {
    if (files_.count(name) == 0) {
      errno = ENOENT;
      return -1;
    }
    return 0;
  }

  std::optional<std::string> ReadLink(const std::string& /*name*/) override {
    errno = EINVAL;
    return std::nullopt;
  }

  int Fchown(int fd, uid_t /*owner*/, gid_t /*group*/) override {
    return Find(fd) == nullptr ? -1 : 0;
  }
  int Fchmod(int fd, mode_t /*mode*/) override { return Find(fd) == nullptr ? -1 : 0; }

  std::optional<std::vector<std::string>> ListFolder() override {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_) names.push_back(name);
    return names;
  }

  // Descriptors opened and not closed yet.
  std::size_t open_count() const { return open_.size(); }

 private:
  struct Descriptor {
    std::string name;
    std::size_t position = 0;
  };

  Descriptor* Find(int fd) {
    const auto open = open_.find(fd);
    if (open == open_.end()) {
      errno = EBADF;
      return nullptr;
    }
    return &open->second;
  }

  std::map<std::string, std::string> files_;
  std::map<int, Descriptor> open_;
  int next_fd_ = 3;
};

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_HPP_
