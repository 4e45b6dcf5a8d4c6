#include "platform/instance/single_instance.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace varnel::platform {
namespace {

// The lock is per process; a child process stands for a second start.
bool AcquireInChild(const std::string& name) {
  const pid_t pid = fork();
  if (pid == 0) {
    SingleInstanceLock lock(name);
    _exit(lock.Acquire() == SingleInstanceLock::Result::kAcquired ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SingleInstanceLock, SecondProcessIsRefusedUntilTheFirstLetsGo) {
  const auto dir = std::filesystem::temp_directory_path() / ("vu-lock-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  {
    SingleInstanceLock first("varnel-test");
    ASSERT_EQ(first.Acquire(), SingleInstanceLock::Result::kAcquired);
    EXPECT_EQ(first.path().rfind(dir.string(), 0), 0u);
    EXPECT_FALSE(AcquireInChild("varnel-test"));
    EXPECT_TRUE(AcquireInChild("other-name"));
  }
  EXPECT_TRUE(AcquireInChild("varnel-test"));
  unsetenv("XDG_RUNTIME_DIR");
  std::filesystem::remove_all(dir);
}

// Anything but another instance is a failure with its reason, not "already
// running"; without a runtime folder the lock lives in the user's own.
TEST(SingleInstanceLock, OtherFailuresSayWhyAndTheFallbackIsTheUsersOwn) {
  namespace fs = std::filesystem;
  const auto dir = fs::temp_directory_path() / ("vu-lockf-" + std::to_string(getpid()));
  fs::create_directories(dir);
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  using R = SingleInstanceLock::Result;
  {
    SingleInstanceLock lock("varnel-test");
    fs::create_directory(lock.path());  // a folder in the lock's place
    EXPECT_EQ(lock.Acquire(), R::kFailed);
    EXPECT_NE(lock.Error().find(lock.path()), std::string::npos);
    fs::remove(lock.path());
  }
  {
    SingleInstanceLock lock("varnel-test");
    ASSERT_EQ(::mkfifo(lock.path().c_str(), 0600), 0);  // a pipe does not hold the start
    EXPECT_EQ(lock.Acquire(), R::kFailed);
    fs::remove(lock.path());
  }
  setenv("XDG_RUNTIME_DIR", (dir / "missing").c_str(), 1);
  {
    SingleInstanceLock lock("varnel-test");
    EXPECT_EQ(lock.Acquire(), R::kFailed);
    EXPECT_NE(lock.Error().find("missing"), std::string::npos);
  }
  unsetenv("XDG_RUNTIME_DIR");
  setenv("XDG_CACHE_HOME", (dir / "cache").c_str(), 1);
  {
    SingleInstanceLock lock("varnel-test");
    EXPECT_EQ(lock.path().rfind((dir / "cache/varnel-utility/").string(), 0), 0u);
    EXPECT_EQ(lock.Acquire(), R::kAcquired) << lock.Error();
    struct stat st {};
    ASSERT_EQ(::stat((dir / "cache/varnel-utility").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
  }
  unsetenv("XDG_CACHE_HOME");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace varnel::platform
