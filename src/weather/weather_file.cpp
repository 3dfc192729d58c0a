#include "weather/weather_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "weather/epw_reader.hpp"
#include "weather/tmy3_reader.hpp"
#include "weather/weather_error.hpp"

namespace barnvent {
namespace {

WeatherError CannotRead(const std::string& name, int error) {
  return {kCannotReadStatus, name + ": cannot be read: " + std::strerror(error)};
}

// Only a regular file of at most the limit is read; `entry` is what stat(2)
// says of it.
void CheckKind(const std::string& name, const struct stat& entry) {
  if (S_ISDIR(entry.st_mode)) throw BadData(name, 0, 0, "is a folder, not a file");
  if (!S_ISREG(entry.st_mode)) throw BadData(name, 0, 0, "is not a regular file");
  if (static_cast<std::size_t>(entry.st_size) > kMaxWeatherFileBytes) {
    throw BadData(name, 0, 0, "is larger than 64 MiB");
  }
}

}  // namespace

std::string ReadBoundedFile(FileSystem& fs, const std::string& name) {
  struct stat entry {};
  if (fs.Stat(name, &entry) != 0) throw CannotRead(name, LastSystemError());
  CheckKind(name, entry);
  // O_NONBLOCK: should the file have been swapped for a FIFO since the look
  // above, opening it must not wait for a writer; the open file is then
  // looked at again.
  const int fd = fs.Open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) throw CannotRead(name, LastSystemError());
  if (fs.Fstat(fd, &entry) != 0) {
    const int error = LastSystemError();
    fs.Close(fd);
    throw CannotRead(name, error);
  }
  try {
    CheckKind(name, entry);
  } catch (const WeatherError&) {
    fs.Close(fd);
    throw;
  }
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
        throw BadData(name, 0, 0, "is larger than 64 MiB");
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
