// The one failure of reading or writing a design file: a message of one line,
// "FILE:LINE:COLUMN: what is wrong" where there is a position, else
// "FILE: what is wrong", and what kind of failure it is, which a command
// turns into its exit status.
#ifndef BARNVENT_DESIGN_DESIGN_ERROR_HPP_
#define BARNVENT_DESIGN_DESIGN_ERROR_HPP_

#include <stdexcept>
#include <string>

namespace barnvent {

enum class DesignErrorKind {
  kInvalid,      // the file (or a data file it needs) is not a valid design
  kCannotRead,   // the file cannot be read: missing, a folder, a FIFO, no access
  kCannotWrite,  // the file cannot be written
};

class DesignError : public std::runtime_error {
 public:
  // `system_error` is the errno of a failed system call, 0 for none.
  DesignError(DesignErrorKind kind, const std::string& message, int system_error = 0)
      : std::runtime_error(message), kind_(kind), system_error_(system_error) {}

  DesignErrorKind kind() const { return kind_; }
  int system_error() const { return system_error_; }

 private:
  DesignErrorKind kind_;
  int system_error_;
};

}  // namespace barnvent

#endif  // BARNVENT_DESIGN_DESIGN_ERROR_HPP_
