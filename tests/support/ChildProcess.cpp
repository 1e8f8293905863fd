// ChildProcess: fork/exec with a pipe and a memory limit; see ChildProcess.h.
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#define BL_TEST_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BL_TEST_UNDER_ASAN 1
#endif
#endif

namespace testing_support {

// Both pipe ends close on exec, but the copies dup2 makes on stdout and stderr stay open, so the
// reader sees end of file once the program and any heirs of those copies are gone.
ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  std::vector<std::string> argv{program};
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers lead into the strings of `argv`, which must stay unchanged until execv; the
  // null ends the list.
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  pid_ = fork();
  if (pid_ == 0) {
    dup2(fds[1], STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
#ifdef BL_TEST_UNDER_ASAN
    // AddressSanitizer reserves a vast address range, so an address-space limit would stop the
    // program at its start. Resident memory is limited instead, with the shift by 20 turning bytes
    // into megabytes.
    setenv("ASAN_OPTIONS", ("abort_on_error=1:hard_rss_limit_mb=" + std::to_string(kMemoryLimit >> 20)).c_str(), 1);
#else
    rlimit limit{kMemoryLimit, kMemoryLimit};
    setrlimit(RLIMIT_AS, &limit);
#endif
    execv(program.c_str(), raw.data());
    // Reached only if execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // parent.
    _exit(127);
  }
  // While the parent held this end open, its reads would never meet end of file.
  close(fds[1]);
  out_ = fds[0];
}

ChildProcess::~ChildProcess() {
  // Only a child not yet reaped by Wait is killed, then waited for so that no zombie remains.
  if (pid_ > 0 && exitCode_ == -1 && termSignal_ == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) close(out_);
}

void ChildProcess::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

// Output is drained while waiting, since a child facing a full pipe would block and never exit. A
// child killed at the deadline is still reaped below, and the result is false.
bool ChildProcess::Wait(double timeoutSeconds) {
  if (pid_ <= 0) return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  bool timedOut = false;
  while (out_ >= 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      kill(pid_, SIGKILL);
      break;
    }
    pollfd p{out_, POLLIN, 0};
    // A timeout or an interrupted poll returns to the deadline check.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t got = read(out_, buffer, sizeof buffer);
    if (got <= 0) break;
    output_.append(buffer, static_cast<size_t>(got));
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) termSignal_ = WTERMSIG(status);
  return !timedOut;
}

std::vector<std::string> ChildProcess::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(output_);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The shell splits `args`, so quoting in it counts.
ProgramResult RunProgram(const std::string& args) {
  std::string command = std::string(BLINGROAD_BINARY) + " " + args + " 2>&1";
  ProgramResult r;
  FILE* p = ::popen(command.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) r.output += buf;
  int status = ::pclose(p);
  r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The body runs in a forked copy, so its changes to memory, or a crash, stay out of the caller. An
// empty result means no findings and a normal exit with 0.
std::string FindingsOfChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child < 0) return "fork failed";
  if (child == 0) {
    close(pipeFds[0]);
    const std::string findings = body();
    ssize_t ignored = write(pipeFds[1], findings.data(), findings.size());
    (void)ignored;
    _exit(0);
  }
  close(pipeFds[1]);
  std::string findings;
  char buffer[512];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) findings.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The number reported is the raw wait status: on Linux, exit code 1 appears as 256.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    findings += " (child ended with status " + std::to_string(status) + ")";
  return findings;
}

}  // namespace testing_support
