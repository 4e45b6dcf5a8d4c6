#include "platform/instance/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace varnel::platform {

std::string RuntimeDir() {
  if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir) return dir;
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache) {
    return std::string(cache) + "/varnel-utility";
  }
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.cache/varnel-utility";
}

SingleInstanceLock::SingleInstanceLock(std::string name)
    : path_(RuntimeDir() + "/" + name + "-" + std::to_string(getuid()) + ".lock") {}

SingleInstanceLock::~SingleInstanceLock() {
  if (fd_ >= 0) close(fd_);
}

SingleInstanceLock::Result SingleInstanceLock::Acquire() {
  if (fd_ >= 0) return Result::kAcquired;
  auto fail = [&](const std::string& reason) {
    error_ = path_ + ": " + reason;
    return Result::kFailed;
  };
  // The fallback folder is made on first use, for this user alone; the
  // system's runtime folder is the system's to make.
  const std::string dir = std::filesystem::path(path_).parent_path().string();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code ec;
  if (!(runtime && *runtime) && !std::filesystem::exists(dir, ec)) {
    std::filesystem::create_directories(dir, ec);
    if (ec) return fail(ec.message());
    ::chmod(dir.c_str(), 0700);
  }
  // O_NOFOLLOW: a link planted under the lock's name must not make us open
  // another file; O_NONBLOCK: nor may a pipe there hold the start.
  const int fd = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) return fail(std::strerror(errno));
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
    close(fd);
    return fail("自分の通常のファイルではありません");
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    close(fd);
    if (err == EWOULDBLOCK) return Result::kAlreadyRunning;
    return fail(std::strerror(err));
  }
  fd_ = fd;
  return Result::kAcquired;
}

}  // namespace varnel::platform
