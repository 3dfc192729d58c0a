// The one failure of the weather layer: a weather or station file that cannot
// be read, or whose content breaks its format. The text is the whole message
// line, "FILE: message", "FILE:LINE: message" or "FILE:LINE:COLUMN: message",
// and the status the exit status a command gives for it.
#ifndef BARNVENT_WEATHER_WEATHER_ERROR_HPP_
#define BARNVENT_WEATHER_WEATHER_ERROR_HPP_

#include <stdexcept>
#include <string>

namespace barnvent {

// sysexits: the content is wrong, or the file cannot be read at all.
inline constexpr int kBadDataStatus = 65;
inline constexpr int kCannotReadStatus = 66;

class WeatherError : public std::runtime_error {
 public:
  WeatherError(int status, const std::string& message)
      : std::runtime_error(message), status_(status) {}

  int status() const { return status_; }

 private:
  int status_;
};

// "FILE: message", with ":LINE" when line > 0 and ":COLUMN" when column > 0.
inline std::string PlacedMessage(const std::string& file, int line, int column,
                                 const std::string& message) {
  std::string text = file;
  if (line > 0) text.append(":").append(std::to_string(line));
  if (line > 0 && column > 0) text.append(":").append(std::to_string(column));
  return text.append(": ").append(message);
}

// A WeatherError of status 65 at that place.
inline WeatherError BadData(const std::string& file, int line, int column,
                            const std::string& message) {
  return {kBadDataStatus, PlacedMessage(file, line, column, message)};
}

}  // namespace barnvent

#endif  // BARNVENT_WEATHER_WEATHER_ERROR_HPP_
