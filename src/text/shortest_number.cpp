#include "text/shortest_number.hpp"

#include <charconv>

namespace barnvent {

std::string ShortestNumber(double value) {
  // 32 characters hold the longest shortest form of a double
  // ("-2.2250738585072014e-308" is 24).
  char buffer[32];
  const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return {buffer, result.ptr};
}

}  // namespace barnvent
