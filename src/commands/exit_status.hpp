// The exit statuses of the commands. They follow the BSD sysexits values, so
// that a script can tell wrong usage from bad data from a file that cannot be
// read or written. The interactive program keeps its own statuses (see
// console/terminal/terminal_run.hpp).
#ifndef BARNVENT_COMMANDS_EXIT_STATUS_HPP_
#define BARNVENT_COMMANDS_EXIT_STATUS_HPP_

namespace barnvent {

inline constexpr int kExitDone = 0;
inline constexpr int kExitUsage = 64;        // a wrong argument or option
inline constexpr int kExitBadData = 65;      // a design or data file that is not valid
inline constexpr int kExitCannotRead = 66;   // a file that cannot be read
inline constexpr int kExitInternal = 70;     // a fault of the program itself
inline constexpr int kExitCannotWrite = 73;  // a file that cannot be written
inline constexpr int kExitOutputError = 74;  // standard output cannot be written

}  // namespace barnvent

#endif  // BARNVENT_COMMANDS_EXIT_STATUS_HPP_
