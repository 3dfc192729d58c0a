#include "weather/weather_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

#include "weather/epw_reader.hpp"
#include "weather/tmy3_reader.hpp"
#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

constexpr int kMaxLinks = 40;

WeatherError CannotRead(const std::string& name, int error) {
  return {kCannotReadStatus, name + ": cannot be read: " + std::strerror(error)};
}

// What the chain of symbolic links from `name` ends on, as lstat(2) gives it.
struct stat EntryBehindLinks(FileSystem& fs, const std::string& name) {
  std::filesystem::path file = name;
  for (int links = 0; links <= kMaxLinks; ++links) {
    struct stat entry {};
    if (fs.Lstat(file.string(), &entry) != 0) throw CannotRead(name, LastSystemError());
    if (!S_ISLNK(entry.st_mode)) return entry;
    const std::optional<std::string> target = fs.ReadLink(file.string());
    if (!target) throw CannotRead(name, LastSystemError());
    file = file.parent_path() / *target;
  }
  throw CannotRead(name, ELOOP);
}

}  // namespace

std::string ReadBoundedFile(FileSystem& fs, const std::string& name) {
  const struct stat entry = EntryBehindLinks(fs, name);
  if (S_ISDIR(entry.st_mode)) throw BadData(name, 0, 0, "is a folder, not a file");
  if (!S_ISREG(entry.st_mode)) throw BadData(name, 0, 0, "is not a regular file");
  const std::string too_large = "is larger than 64 MiB";
  if (static_cast<std::size_t>(entry.st_size) > kMaxWeatherFileBytes) {
    throw BadData(name, 0, 0, too_large);
  }

  // O_NONBLOCK: should the file have been swapped for a FIFO since the look
  // above, opening it must not wait for a writer.
  const int fd = fs.Open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) throw CannotRead(name, LastSystemError());
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(entry.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = fs.Read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<std::size_t>(got));
      // A file that grows while it is read is still held to the limit.
      if (bytes.size() > kMaxWeatherFileBytes) {
        fs.Close(fd);
        throw BadData(name, 0, 0, too_large);
      }
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      const int error = LastSystemError();
      fs.Close(fd);
      throw CannotRead(name, error);
    }
  }
  fs.Close(fd);
  return bytes;
}

HourlyWeather ReadWeatherFile(FileSystem& fs, const std::string& name) {
  const std::string bytes = ReadBoundedFile(fs, name);
  if (LooksLikeEpw(bytes)) return ReadEpw(bytes, name);
  if (LooksLikeTmy3(bytes)) return ReadTmy3(bytes, name);
  throw BadData(name, 0, 0, "is neither an EPW nor a TMY3 CSV weather file");
}

}  // namespace barnvent
