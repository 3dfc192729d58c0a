// What every fuzz target shares: a check that reports the broken property and
// stops the run so that libFuzzer keeps the input, and sanitizer settings that
// make every undefined behaviour report a finding instead of a warning.
#ifndef BARNVENT_FUZZ_FUZZ_CHECK_HPP_
#define BARNVENT_FUZZ_FUZZ_CHECK_HPP_

#include <cstdio>
#include <cstdlib>

// Read by UBSan at start-up: stop at the first report, with its stack. Defined
// here, so each target includes this header from its one source file only.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

#define FUZZ_CHECK(condition, what)                                                           \
  do {                                                                                        \
    if (!(condition)) {                                                                       \
      std::fprintf(stderr, "%s:%d: broken: %s (%s)\n", __FILE__, __LINE__, #condition, what); \
      std::abort();                                                                           \
    }                                                                                         \
  } while (false)

#endif  // BARNVENT_FUZZ_FUZZ_CHECK_HPP_
