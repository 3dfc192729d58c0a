// A file system for tests: the real one over a temporary folder, with a record
// of every file opened and the power to make one kind of call fail with a
// chosen error number.
#ifndef BARNVENT_TESTS_SUPPORT_FAULTY_FILE_SYSTEM_HPP_
#define BARNVENT_TESTS_SUPPORT_FAULTY_FILE_SYSTEM_HPP_

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/file_system.hpp"
#include "data/forwarding_file_system.hpp"

namespace barnvent::testing {

enum class Call { kNone, kOpen, kRead, kWrite, kPwrite, kFsync, kFtruncate, kClose, kRename };

inline const char* CallName(Call call) {
  switch (call) {
    case Call::kNone:
      return "none";
    case Call::kOpen:
      return "open";
    case Call::kRead:
      return "read";
    case Call::kWrite:
      return "write";
    case Call::kPwrite:
      return "pwrite";
    case Call::kFtruncate:
      return "ftruncate";
    case Call::kFsync:
      return "fsync";
    case Call::kClose:
      return "close";
    case Call::kRename:
      return "rename";
  }
  return "?";
}

// The real folder that a FaultyFileSystem hands its calls on to; a base of
// its own so that it is made before the forwarding base that refers to it.
struct RealFolder {
  RealFolder(const std::filesystem::path& folder, std::vector<std::string> installed_folders)
      : real(folder, std::move(installed_folders)) {}
  PosixFileSystem real;
};

class FaultyFileSystem : private RealFolder, public ForwardingFileSystem {
 public:
  explicit FaultyFileSystem(const std::filesystem::path& folder,
                            std::vector<std::string> installed_folders = {})
      : RealFolder(folder, std::move(installed_folders)), ForwardingFileSystem(real) {}

  // From now on every `call` fails with `error`, or only the next `times`
  // of them when `times` is not negative. A failing close still releases the
  // descriptor, as close(2) does.
  void Fail(Call call, int error, int times = -1) {
    failing_ = call;
    error_ = error;
    times_ = times;
  }

  // From now on a read returns at most `size` bytes, as a pipe or a network
  // file system may.
  void ShortReads(std::size_t size) { short_reads_ = size; }

  // One call of Open: the name, flags and mode it was given.
  struct Opening {
    std::string name;
    int flags;
    mode_t mode;
  };

  // The names passed to Open, in order, and the whole calls.
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<Opening>& openings() const { return openings_; }
  // The bytes all reads have returned.
  std::size_t bytes_read() const { return bytes_read_; }

  int Open(const std::string& name, int flags, mode_t mode) override {
    opened_.push_back(name);
    openings_.push_back({name, flags, mode});
    if (Fails(Call::kOpen)) return -1;
    return ForwardingFileSystem::Open(name, flags, mode);
  }
  ssize_t Read(int fd, char* buffer, std::size_t size) override {
    if (Fails(Call::kRead)) return -1;
    const ssize_t got = ForwardingFileSystem::Read(
        fd, buffer, short_reads_ > 0 ? std::min(size, short_reads_) : size);
    if (got > 0) bytes_read_ += static_cast<std::size_t>(got);
    return got;
  }
  ssize_t Write(int fd, const char* data, std::size_t size) override {
    if (Fails(Call::kWrite)) return -1;
    return ForwardingFileSystem::Write(fd, data, size);
  }
  ssize_t Pwrite(int fd, const char* data, std::size_t size, off_t offset) override {
    if (Fails(Call::kPwrite)) return -1;
    return ForwardingFileSystem::Pwrite(fd, data, size, offset);
  }
  int Fsync(int fd) override {
    if (Fails(Call::kFsync)) return -1;
    return ForwardingFileSystem::Fsync(fd);
  }
  int Ftruncate(int fd, off_t length) override {
    if (Fails(Call::kFtruncate)) return -1;
    return ForwardingFileSystem::Ftruncate(fd, length);
  }
  int Close(int fd) override {
    const int result = ForwardingFileSystem::Close(fd);
    if (Fails(Call::kClose)) return -1;
    return result;
  }
  int Rename(const std::string& from, const std::string& to) override {
    if (Fails(Call::kRename)) return -1;
    return ForwardingFileSystem::Rename(from, to);
  }

 private:
  bool Fails(Call call) {
    if (call != failing_ || times_ == 0) return false;
    if (times_ > 0) --times_;
    errno = error_;
    return true;
  }

  Call failing_ = Call::kNone;
  int error_ = 0;
  int times_ = -1;
  std::size_t short_reads_ = 0;
  std::size_t bytes_read_ = 0;
  std::vector<std::string> opened_;
  std::vector<Opening> openings_;
};

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_SUPPORT_FAULTY_FILE_SYSTEM_HPP_
