// Checks the number token validator against an independent, strict reading
// of the token rules, on arbitrary bytes.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

#include "text/number_token.hpp"

namespace {

const std::regex& RealPattern() {
  // Compiled once, since building a regex on every input is slow. A point needs digits on both
  // sides: "1.5E3" matches, "5." and ".5" do not.
  static const std::regex pattern(R"([+-]?[0-9]+(\.[0-9]+)?([Ee][+-]?[0-9]+)?)");
  return pattern;
}

const std::regex& IntegerPattern() {
  static const std::regex pattern(R"([+-]?[0-9]+)");
  return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 64) return 0;  // longer tokens add nothing but regex time
  const std::string token(reinterpret_cast<const char*>(data), size);

  const auto real = barnvent::ParseReal(token);
  // The whole token must match, so one with a zero byte inside never reaches strtod, which would
  // stop there.
  bool real_expected = std::regex_match(token, RealPattern());
  double reference = 0.0;
  if (real_expected) {
    reference = std::strtod(token.c_str(), nullptr);
    // "1e999" matches the pattern but overflows to infinity, so it must be refused.
    real_expected = std::isfinite(reference);
  }
  if (real.has_value() != real_expected) std::abort();
  if (real && *real != reference) std::abort();

  const auto integer = barnvent::ParseInteger(token);
  bool integer_expected = std::regex_match(token, IntegerPattern());
  long long value = 0;
  if (integer_expected) {
    // strtoll leaves errno alone on success, so an old ERANGE would refuse a good number.
    errno = 0;
    value = std::strtoll(token.c_str(), nullptr, 10);
    // The range is 16-bit: 32767 is expected, 32768 is not.
    integer_expected = errno == 0 && value >= -32768 && value <= 32767;
  }
  if (integer.has_value() != integer_expected) std::abort();
  if (integer && *integer != value) std::abort();
  return 0;
}
