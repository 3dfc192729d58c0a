// max_rss FILE PROGRAM [ARGUMENT...]: runs the program, writes its peak
// resident memory in KiB to FILE when it has ended, and ends with its exit
// status (128 + n after signal n). The end-to-end tests run the real program
// under it to see how much memory a run took.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: max_rss FILE PROGRAM [ARGUMENT...]\n", stderr);
    return 64;
  }
  const pid_t child = fork();
  if (child < 0) return 71;
  if (child == 0) {
    execvp(argv[2], argv + 2);
    std::perror(argv[2]);
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) return 71;
  if (std::FILE* out = std::fopen(argv[1], "w")) {
    std::fprintf(out, "%ld\n", usage.ru_maxrss);
    std::fclose(out);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
