// The models a table's rows go to, as a user names them by their letters.
#ifndef BARNVENT_FANS_FAN_LETTERS_HPP_
#define BARNVENT_FANS_FAN_LETTERS_HPP_

#include <optional>
#include <string_view>
#include <vector>

namespace barnvent {

// The model numbers (1 to 10 for a to j) that `text` names, in the order the
// rows take them, letters in either case:
//   "c"          one letter: model c and every model after it (c to j);
//   "ace", "a-c,h", "j,a"   several: exactly these, in this order.
// Nothing when the text is empty, holds anything else, or names a model twice.
std::optional<std::vector<int>> ParseFanLetters(std::string_view text);

// The letter of model `k` ('a' for 1).
// REQUIRES: 1 <= k <= 10.
inline char FanLetter(int k) { return static_cast<char>('a' + k - 1); }

}  // namespace barnvent

#endif  // BARNVENT_FANS_FAN_LETTERS_HPP_
