// A data folder held in memory for tests, fuzz targets and benchmarks: files
// are byte strings by name, so that a caller can hand the readers any bytes as
// a file without touching the disk, and read back what the writers left.
//
// Besides regular files the folder can hold symbolic links, entries of other
// kinds (folders, FIFOs, devices, sockets), read-only files and files with
// other hard links, and can hand out reads shorter than asked, so that the
// readers and the save meet what a real folder can hold. It records what no
// save may ever do: write to an entry that is not a regular file, replace a
// read-only file, or rename over a file with other hard links.
#ifndef BARNVENT_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_HPP_
#define BARNVENT_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_HPP_

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/file_system.hpp"

namespace barnvent::testing {

class MemoryFileSystem : public FileSystem {
 public:
  // The regular files of the folder, by name.
  std::map<std::string, std::string>& files() { return files_; }
  // Symbolic links, by name: the text of each link. A relative text leads
  // from the folder part of the link's name, as on a real system.
  std::map<std::string, std::string>& links() { return links_; }
  // Entries of other kinds, by name: S_IFDIR, S_IFIFO, S_IFCHR, S_IFBLK or
  // S_IFSOCK. A device reads as endless NUL bytes; a FIFO has no writer.
  std::map<std::string, mode_t>& others() { return others_; }
  // Regular files that the user may not write.
  std::set<std::string>& read_only() { return read_only_; }
  // Regular files that have another hard link outside the folder.
  std::set<std::string>& hard_linked() { return hard_linked_; }
  // From now on a read returns at most `size` bytes (0: as many as asked).
  void ShortReads(std::size_t size) { short_reads_ = size; }

  // What a save must never do, recorded when it happens.
  bool wrote_to_other_kind() const { return wrote_to_other_kind_; }
  bool replaced_read_only() const { return replaced_read_only_; }
  bool broke_hard_link() const { return broke_hard_link_; }
  // The bytes all reads have returned.
  std::size_t bytes_read() const { return bytes_read_; }
  // Descriptors opened and not closed yet.
  std::size_t open_count() const { return open_.size(); }

  int Open(const std::string& given, int flags, mode_t /*mode*/) override {
    const std::string name = Normal(given);
    if ((flags & O_CREAT) != 0 && (flags & O_EXCL) != 0 && Exists(name)) {
      errno = EEXIST;
      return -1;
    }
    if ((flags & O_NOFOLLOW) != 0 && links_.count(name) != 0) {
      errno = ELOOP;
      return -1;
    }
    const std::optional<std::string> target = Resolve(name);
    if (!target) return -1;
    const bool writes = (flags & O_ACCMODE) != O_RDONLY;
    if (others_.count(*target) != 0) {
      if (writes && S_ISDIR(others_[*target])) {
        errno = EISDIR;
        return -1;
      }
    } else if (files_.count(*target) == 0) {
      if ((flags & O_CREAT) == 0) {
        errno = ENOENT;
        return -1;
      }
      files_.emplace(*target, std::string());
    } else if (writes && read_only_.count(*target) != 0) {
      errno = EACCES;
      return -1;
    }
    if ((flags & O_TRUNC) != 0 && files_.count(*target) != 0) files_[*target].clear();
    const int fd = next_fd_++;
    open_[fd] = Descriptor{*target, 0};
    return fd;
  }

  ssize_t Read(int fd, char* buffer, std::size_t size) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    if (short_reads_ > 0) size = std::min(size, short_reads_);
    if (const auto other = others_.find(open->name); other != others_.end()) {
      if (S_ISCHR(other->second) || S_ISBLK(other->second)) {
        std::memset(buffer, 0, size);
        bytes_read_ += size;
        return static_cast<ssize_t>(size);
      }
      errno = S_ISDIR(other->second) ? EISDIR : EAGAIN;
      return -1;
    }
    const std::string& bytes = files_[open->name];
    const std::size_t left = bytes.size() - std::min(open->position, bytes.size());
    const std::size_t count = std::min(size, left);
    std::memcpy(buffer, bytes.data() + open->position, count);
    open->position += count;
    bytes_read_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t Write(int fd, const char* data, std::size_t size) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    const ssize_t wrote = Pwrite(fd, data, size, static_cast<off_t>(open->position));
    if (wrote > 0) open->position += static_cast<std::size_t>(wrote);
    return wrote;
  }

  ssize_t Pwrite(int fd, const char* data, std::size_t size, off_t offset) override {
    Descriptor* open = Find(fd);
    if (open == nullptr) return -1;
    if (others_.count(open->name) != 0) {
      wrote_to_other_kind_ = true;
      return static_cast<ssize_t>(size);
    }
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
    if (others_.count(open->name) != 0) {
      errno = EINVAL;
      return -1;
    }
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

  // Only regular files are renamed, as the save does.
  int Rename(const std::string& given_from, const std::string& given_to) override {
    const std::string from = Normal(given_from);
    const std::string to = Normal(given_to);
    const auto file = files_.find(from);
    if (file == files_.end()) {
      errno = ENOENT;
      return -1;
    }
    if (others_.count(to) != 0) wrote_to_other_kind_ = true;
    if (read_only_.count(to) != 0) replaced_read_only_ = true;
    if (hard_linked_.count(to) != 0) broke_hard_link_ = true;
    std::string bytes = std::move(file->second);
    files_.erase(file);
    links_.erase(to);
    others_.erase(to);
    read_only_.erase(to);
    hard_linked_.erase(to);
    files_[to] = std::move(bytes);
    return 0;
  }

  int Unlink(const std::string& given) override {
    const std::string name = Normal(given);
    if (files_.erase(name) + links_.erase(name) + others_.erase(name) == 0) {
      errno = ENOENT;
      return -1;
    }
    read_only_.erase(name);
    hard_linked_.erase(name);
    return 0;
  }

  int SyncFolder(const std::string& /*folder*/) override { return 0; }

  int Lstat(const std::string& given, struct stat* info) override {
    const std::string name = Normal(given);
    *info = {};
    if (const auto link = links_.find(name); link != links_.end()) {
      info->st_mode = S_IFLNK | 0777;
      info->st_size = static_cast<off_t>(link->second.size());
    } else if (const auto other = others_.find(name); other != others_.end()) {
      info->st_mode = other->second | 0666;
    } else if (const auto file = files_.find(name); file != files_.end()) {
      info->st_mode = S_IFREG | (read_only_.count(name) != 0 ? 0444 : 0666);
      info->st_size = static_cast<off_t>(file->second.size());
    } else {
      errno = ENOENT;
      return -1;
    }
    info->st_nlink = hard_linked_.count(name) != 0 ? 2 : 1;
    return 0;
  }

  int Stat(const std::string& given, struct stat* info) override {
    const std::string name = Normal(given);
    const std::optional<std::string> target = Resolve(name);
    if (!target) return -1;
    return Lstat(*target, info);
  }

  int CheckWritable(const std::string& given) override {
    const std::string name = Normal(given);
    const std::optional<std::string> target = Resolve(name);
    if (!target) return -1;
    if (!Exists(*target)) {
      errno = ENOENT;
      return -1;
    }
    if (read_only_.count(*target) != 0) {
      errno = EACCES;
      return -1;
    }
    return 0;
  }

  std::optional<std::string> ReadLink(const std::string& given) override {
    const std::string name = Normal(given);
    const auto link = links_.find(name);
    if (link == links_.end()) {
      errno = Exists(name) ? EINVAL : ENOENT;
      return std::nullopt;
    }
    return link->second;
  }

  int Fchown(int fd, uid_t /*owner*/, gid_t /*group*/) override {
    return Find(fd) == nullptr ? -1 : 0;
  }
  int Fchmod(int fd, mode_t /*mode*/) override { return Find(fd) == nullptr ? -1 : 0; }

  std::optional<std::vector<std::string>> ListFolder() override {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : files_) names.push_back(name);
    for (const auto& [name, text] : links_) names.push_back(name);
    for (const auto& [name, kind] : others_) names.push_back(name);
    return names;
  }

 private:
  struct Descriptor {
    std::string name;
    std::size_t position = 0;
  };

  // Names are compared in their plain form: "sub/../a" is "a".
  static std::string Normal(const std::string& name) {
    return std::filesystem::path(name).lexically_normal().string();
  }

  bool Exists(const std::string& name) const {
    return files_.count(name) != 0 || links_.count(name) != 0 || others_.count(name) != 0;
  }

  // The entry that `name` leads to once every link is followed (which need
  // not exist), or nothing with errno ELOOP for links in a circle.
  std::optional<std::string> Resolve(const std::string& name) const {
    std::string current = name;
    for (int links = 0; links <= 40; ++links) {
      const auto link = links_.find(current);
      if (link == links_.end()) return current;
      current =
          (std::filesystem::path(current).parent_path() / link->second).lexically_normal().string();
    }
    errno = ELOOP;
    return std::nullopt;
  }

  Descriptor* Find(int fd) {
    const auto open = open_.find(fd);
    if (open == open_.end()) {
      errno = EBADF;
      return nullptr;
    }
    return &open->second;
  }

  std::map<std::string, std::string> files_;
  std::map<std::string, std::string> links_;
  std::map<std::string, mode_t> others_;
  std::set<std::string> read_only_;
  std::set<std::string> hard_linked_;
  std::map<int, Descriptor> open_;
  int next_fd_ = 3;
  std::size_t short_reads_ = 0;
  std::size_t bytes_read_ = 0;
  bool wrote_to_other_kind_ = false;
  bool replaced_read_only_ = false;
  bool broke_hard_link_ = false;
};

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_MEMORY_FILE_SYSTEM_HPP_
