// Number tokens: the one validator shared by the data files and the keyboard.
//
// A real is an optional sign, one or more digits, optionally a point followed
// by one or more digits, and optionally an exponent (E or e, optional sign,
// one or more digits). It must also fit a finite double. An integer is an
// optional sign and digits with a value from -32768 to 32767.
#ifndef BARNVENT_TEXT_NUMBER_TOKEN_HPP_
#define BARNVENT_TEXT_NUMBER_TOKEN_HPP_

#include <cstdint>
#include <optional>
#include <string_view>

namespace barnvent {

// Returns the value of `token` when it is a valid real, else nothing.
std::optional<double> ParseReal(std::string_view token);

// Returns the value of `token` when it is a valid 16-bit integer, else nothing.
std::optional<std::int16_t> ParseInteger(std::string_view token);

// True for the characters that separate tokens: every code of 32 or less.
inline bool IsTokenSeparator(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace barnvent

#endif  // BARNVENT_TEXT_NUMBER_TOKEN_HPP_
