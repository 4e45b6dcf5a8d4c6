#include "platform/instance/single_instance.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/temp_dir.h"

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
  const test::TempDir temp;
  const std::filesystem::path dir = temp.path();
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
}

}  // namespace
}  // namespace varnel::platform
