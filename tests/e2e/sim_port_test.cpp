// The simulated device never takes a port that is someone else's: it only
// takes a free COM number or the dead link of a simulator that was killed,
// and a sender that never ends its line does not grow it.

#include <fcntl.h>
#include <poll.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>

#include "platform/serial/pty_device.h"
#include "tests/support/processes.h"

namespace varnel::test {
namespace {

// The resident memory of a process, in kilobytes.
long RssKb(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  long value = -1;
  while (in >> key) {
    if (key == "VmRSS:") {
      in >> value;
      break;
    }
  }
  return value;
}

TEST(SimPort, TakesOnlyAFreeNumberOrADeadSimulatorLink) {
  auto operators_device = platform::PtyDevice::Create();
  ASSERT_TRUE(operators_device);
  struct Case {
    const char* name;
    std::function<void(const fs::path& link)> make;  // what stands at COM1
    bool taken;
  };
  const Case cases[] = {
      {"a live device (the operator's)", [&](const fs::path& l) { fs::create_symlink(operators_device->Path(), l); },
       false},
      {"a link to a missing file elsewhere", [](const fs::path& l) { fs::create_symlink("/nonexistent/tty", l); },
       false},
      {"a regular file", [](const fs::path& l) { std::ofstream(l) << "x"; }, false},
      {"a dead simulator link", [](const fs::path& l) { fs::create_symlink("/dev/pts/987654", l); }, true},
      {"nothing", [](const fs::path&) {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir config;
    fs::create_directories(config.File("ports"));
    const fs::path link = config.File("ports/COM1");
    c.make(link);
    const auto before = fs::exists(fs::symlink_status(link)) && fs::is_symlink(fs::symlink_status(link))
                            ? fs::read_symlink(link)
                            : fs::path();
    SimProcess sim({"--com", "1"}, config.path());
    if (c.taken) {
      ASSERT_FALSE(sim.Path().empty());
      EXPECT_EQ(fs::read_symlink(link), sim.Path());
      EXPECT_EQ(sim.Stop(), 0);
    } else {
      EXPECT_TRUE(sim.Path().empty());
      EXPECT_EQ(sim.Stop(), 1);
      EXPECT_NE(sim.Log().find(link.string()), std::string::npos) << sim.Log();
      ASSERT_TRUE(fs::exists(fs::symlink_status(link)));
      if (!before.empty()) {
        EXPECT_EQ(fs::read_symlink(link), before);
      }
    }
  }
}

TEST(SimPort, ComNumbersOutside1To16AreRefused) {
  for (const char* n : {"0", "17", "100"}) {
    SCOPED_TRACE(n);
    TempDir config;
    SimProcess sim({"--com", n}, config.path());
    EXPECT_TRUE(sim.Path().empty());
    EXPECT_EQ(sim.Stop(), 2);
    EXPECT_FALSE(fs::exists(config.File("ports")));
  }
}

TEST(SimPort, AnEndlessLineDoesNotGrowTheSimulator) {
  TempDir config;
  SimProcess sim({}, config.path());
  ASSERT_FALSE(sim.Path().empty());
  const int fd = ::open(sim.Path().c_str(), O_RDWR | O_NOCTTY);
  ASSERT_GE(fd, 0);
  [[maybe_unused]] const long before = RssKb(sim.Pid());
  const std::string block(1 << 16, 'x');
  for (int i = 0; i < 512; ++i) {  // 32 MB without a line end
    ASSERT_EQ(::write(fd, block.data(), block.size()), static_cast<ssize_t>(block.size()));
  }
  // The line still ends and gets its answer; then the device answers on.
  ASSERT_EQ(::write(fd, "\r?V\r", 4), 4);
  std::string reply;
  for (int i = 0; i < 100 && reply.find("V") == std::string::npos; ++i) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 100) <= 0) continue;
    char buf[256];
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) reply.append(buf, static_cast<size_t>(n));
  }
  EXPECT_NE(reply.find("V"), std::string::npos);
#if !defined(__SANITIZE_ADDRESS__)
  // Under AddressSanitizer freed buffers stay in its quarantine, so the
  // resident size says nothing about what the simulator keeps.
  EXPECT_LT(RssKb(sim.Pid()) - before, 8 * 1024);
#endif
  ::close(fd);
}

}  // namespace
}  // namespace varnel::test
