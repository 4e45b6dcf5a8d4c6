#pragma once
// Only one copy of the program runs per user: the first holds an exclusive
// lock on a file in the runtime folder until it ends (the kernel drops the
// lock when the process dies, so a crash leaves nothing stale behind).

#include <string>

namespace varnel::platform {

// $XDG_RUNTIME_DIR; without it a folder of the user's own,
// $XDG_CACHE_HOME/varnel-utility or ~/.cache/varnel-utility (never a
// folder other users can write to, where they could plant the lock).
std::string RuntimeDir();

class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(std::string name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  enum class Result {
    kAcquired,
    kAlreadyRunning,  // another process holds the lock
    kFailed,          // the lock file cannot be used: Error() says why
  };
  Result Acquire();
  const std::string& path() const { return path_; }
  // The lock file and the reason of the last kFailed.
  const std::string& Error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
  int fd_ = -1;
};

}  // namespace varnel::platform
