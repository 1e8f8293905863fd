// ChildProcess: runs the built game as a child process for tests of the
// program's own behaviour (exit statuses, signals, what it prints). The child
// runs under a memory limit, so a fault that allocates without bound fails
// the test instead of filling the machine.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class ChildProcess {
 public:
  /// The address-space limit of the child, in bytes (sanitizer builds use an
  /// RSS limit of the same size instead: their shadow memory needs far more
  /// address space than the game uses).
  static constexpr size_t kMemoryLimit = size_t{1} << 30;

  /// Starts `program` with `args`; stdout and stderr go to one pipe.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int signal);
  /// The child's process id (-1 when it could not start).
  pid_t pid() const { return pid_; }
  /// Waits for the child to end, reading its output; kills it after
  /// `timeoutSeconds`. True when it ended on its own.
  bool Wait(double timeoutSeconds);

  /// The exit status, or -1 when a signal ended it.
  int exitCode() const { return exitCode_; }
  /// The signal that ended it, or 0.
  int termSignal() const { return termSignal_; }
  const std::string& output() const { return output_; }
  /// The output's lines, without their line breaks.
  std::vector<std::string> Lines() const;

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int exitCode_ = -1;
  int termSignal_ = 0;
  std::string output_;
};

/// What a run of the built game through the shell gave.
struct ProgramResult {
  int exit = -1;       ///< the exit status, -1 when a signal ended it
  std::string output;  ///< stderr and stdout
};
/// Runs the built game with `args` (shell words, quoted by the caller) and
/// waits for it; no memory limit, for runs that open a window or GL.
ProgramResult RunProgram(const std::string& args);

/// The whole of a file, byte for byte, or "" when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Writes `bytes` as the whole of a file.
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

/// Runs `body` in a forked child of this test process and returns what it
/// reports: its findings ("" when all held), with how the child ended added
/// when it did not exit with status 0. For checks that change what a process
/// may do (its rights, its file size limit) and so must not touch the test's.
std::string FindingsOfChild(const std::function<std::string()>& body);

}  // namespace testing_support
