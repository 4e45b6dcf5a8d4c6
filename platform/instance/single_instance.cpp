#include "platform/instance/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>

namespace varnel::platform {

std::string RuntimeDir() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return dir;
  return "/tmp";
}

SingleInstanceLock::SingleInstanceLock(std::string name)
    : path_(RuntimeDir() + "/" + name + "-" + std::to_string(getuid()) + ".lock") {}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) close(fd_);
}

bool SingleInstanceLock::Acquire() {
  if (fd_ >= 0) return true;
  // O_NOFOLLOW: a link planted under the lock's name must not make us open another file.
  const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace varnel::platform
