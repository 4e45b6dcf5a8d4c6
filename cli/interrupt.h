#pragma once
// SIGINT and SIGTERM while a command talks to the device: the first one asks
// the transfer to stop after the exchange under way (so the command can send
// the disconnect and say what the device holds); a second one ends the
// program at once, as without the guard.

namespace varnel::cli {

class InterruptGuard {
 public:
  InterruptGuard();
  ~InterruptGuard();
  InterruptGuard(const InterruptGuard&) = delete;
  InterruptGuard& operator=(const InterruptGuard&) = delete;

  // The signal received since the guard was set up; 0 for none.
  static int Signal();
  // The exit code of a program ended by that signal (130, 143).
  static int ExitCode() { return 128 + Signal(); }
};

}  // namespace varnel::cli
