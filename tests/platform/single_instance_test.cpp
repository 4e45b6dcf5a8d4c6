#include "platform/instance/single_instance.h"

#include <gtest/gtest.h>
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
    _exit(lock.Acquire() ? 0 : 1);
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
    ASSERT_TRUE(first.Acquire());
    EXPECT_EQ(first.path().rfind(dir.string(), 0), 0u);
    EXPECT_FALSE(AcquireInChild("varnel-test"));
    EXPECT_TRUE(AcquireInChild("other-name"));
  }
  EXPECT_TRUE(AcquireInChild("varnel-test"));
  unsetenv("XDG_RUNTIME_DIR");
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace varnel::platform
