// A library loaded before barnvent (LD_PRELOAD) that makes one step of a
// data file save fail, as a full disk or a failing device would. Only the
// temporary file a save writes (a name ending in ".tmp") is affected; the
// terminal and every other file work as usual. BARNVENT_SAVE_FAULT chooses:
//   no-room  the first write stores half of its bytes, the next fails ENOSPC
//   fsync    fsync fails with EIO
//   rename   renaming the temporary file into place fails with EXDEV
//   in-place-no-room  writing a data file (a name ending in ".Dat") in place:
//            the first pwrite stores half of its bytes, the next fails
//            ENOSPC, later ones (putting the old bytes back) work
//   in-place-fsync    the first fsync of a data file written in place fails
//            with EIO, later ones work
// This works as root too, where permission bits would not stop a save.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

bool FaultIs(const char* name) {
  const char* fault = std::getenv("BARNVENT_SAVE_FAULT");
  return fault != nullptr && std::strcmp(fault, name) == 0;
}

bool EndsInTmp(const char* path) {
  const std::size_t length = std::strlen(path);
  return length >= 4 && std::strcmp(path + length - 4, ".tmp") == 0;
}

bool EndsIn(const char* path, const char* end) {
  const std::size_t length = std::strlen(path);
  const std::size_t end_length = std::strlen(end);
  return length >= end_length && std::strcmp(path + length - end_length, end) == 0;
}

// Whether `fd` is a regular file whose path ends in `end`.
bool IsFileEndingIn(int fd, const char* end) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  return EndsIn(path, end);
}

bool IsTemporaryFile(int fd) { return IsFileEndingIn(fd, ".tmp"); }

bool IsDataFile(int fd) { return IsFileEndingIn(fd, ".Dat"); }

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

ssize_t write(int fd, const void* data, size_t size) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  static bool half_written = false;
  if (FaultIs("no-room") && IsTemporaryFile(fd)) {
    if (!half_written && size > 1) {
      half_written = true;
      return real(fd, data, size / 2);
    }
    errno = ENOSPC;
    return -1;
  }
  return real(fd, data, size);
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  static int calls = 0;
  if (FaultIs("in-place-no-room") && IsDataFile(fd)) {
    ++calls;
    if (calls == 1 && size > 1) return real(fd, data, size / 2, offset);
    if (calls == 2) {
      errno = ENOSPC;
      return -1;
    }
  }
  return real(fd, data, size, offset);
}

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  static bool failed_in_place = false;
  if (FaultIs("fsync") && IsTemporaryFile(fd)) {
    errno = EIO;
    return -1;
  }
  if (FaultIs("in-place-fsync") && !failed_in_place && IsDataFile(fd)) {
    failed_in_place = true;
    errno = EIO;
    return -1;
  }
  return real(fd);
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if (FaultIs("rename") && EndsInTmp(from)) {
    errno = EXDEV;
    return -1;
  }
  return real(from, to);
}

}  // extern "C"
