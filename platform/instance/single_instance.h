#pragma once
// Only one copy of the program runs per user: the first holds an exclusive
// lock on a file in the runtime folder until it ends (the kernel drops the
// lock when the process dies, so a crash leaves nothing stale behind).

#include <string>

namespace varnel::platform {

// $XDG_RUNTIME_DIR, else /tmp.
std::string RuntimeDir();

class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(std::string name);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False when another process holds the lock.
  bool Acquire();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace varnel::platform
