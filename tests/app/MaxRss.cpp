// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper: runs a command and tells the most memory it held.
// Usage: qv_maxrss COMMAND [ARGS...]; prints "maxrss N" (kB, the command's
// own peak resident size) on standard error and exits with its status. A
// test process measuring its children itself would count its own size too:
// a child made from it starts as large as it is.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: qv_maxrss COMMAND [ARGS...]\n");
    return 2;
  }
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage usage {};
  if (wait4(child, &status, 0, &usage) != child) return 2;
  std::fprintf(stderr, "maxrss %ld\n", usage.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
