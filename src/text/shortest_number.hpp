// Numbers in their shortest exact form: the fewest digits that read back to
// the same double, for files and exports that a program reads again.
#ifndef BARNVENT_TEXT_SHORTEST_NUMBER_HPP_
#define BARNVENT_TEXT_SHORTEST_NUMBER_HPP_

#include <string>

namespace barnvent {

// The shortest text that reads back to exactly `value` (std::to_chars without
// a format): "0.1", "300", "1e+21", "-0". "inf", "-inf" and "nan" for the
// values that are not finite.
std::string ShortestNumber(double value);

}  // namespace barnvent

#endif  // BARNVENT_TEXT_SHORTEST_NUMBER_HPP_
