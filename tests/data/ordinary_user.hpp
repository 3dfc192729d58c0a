// Running a step of a test as an ordinary user. CI runs as the superuser,
// whom permission bits do not stop; a child process that has dropped to the
// user nobody meets them as any user would.
#ifndef BARNVENT_TESTS_DATA_ORDINARY_USER_HPP_
#define BARNVENT_TESTS_DATA_ORDINARY_USER_HPP_

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

namespace barnvent::testing {

inline constexpr uid_t kNobody = 65534;

// Gives `path` to the user nobody when the test runs as the superuser, so
// that the child of AsOrdinaryUser owns it. Returns false when that fails.
inline bool GiveToOrdinaryUser(const std::filesystem::path& path) {
  return ::geteuid() != 0 || ::lchown(path.c_str(), kNobody, kNobody) == 0;
}

// Runs `step` in a child process as the user nobody when the test runs as the
// superuser, or in this process otherwise, and returns the text it returned
// ("ABORTED" when the child did not end normally).
inline std::string AsOrdinaryUser(const std::function<std::string()>& step) {
  if (::geteuid() != 0) return step();
  int pipe_ends[2];
  if (::pipe(pipe_ends) != 0) return "ABORTED: pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe_ends[0]);
    std::string result = "ABORTED: cannot drop privileges";
    if (::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
        ::setresuid(kNobody, kNobody, kNobody) == 0) {
      result = step();
    }
    const ssize_t ignored = ::write(pipe_ends[1], result.data(), result.size());
    static_cast<void>(ignored);
    ::_exit(0);
  }
  ::close(pipe_ends[1]);
  std::string result;
  char buffer[256];
  for (ssize_t got; (got = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0;) {
    result.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(pipe_ends[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ABORTED";
  return result;
}

}  // namespace barnvent::testing

#endif  // BARNVENT_TESTS_DATA_ORDINARY_USER_HPP_
