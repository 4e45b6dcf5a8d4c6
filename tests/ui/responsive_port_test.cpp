// The port the window's exchanges wait on: events are handled during a wait.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "tests/support/memory_port.h"
#include "ui/link/responsive_port.h"

namespace varnel::ui {
namespace {

TEST(ResponsivePort, TimersRunWhileAWaitOrPauseLasts) {
  ResponsivePort port([]() -> SerialPort* { return nullptr; });  // no port open: waits run out
  for (const bool pause : {false, true}) {
    int ticks = 0;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start();
    if (pause) {
      port.Pause(120);
    } else {
      EXPECT_FALSE(port.WaitInput(120));
    }
    EXPECT_GT(ticks, 2) << (pause ? "pause" : "wait");
  }
}

TEST(ResponsivePort, EndsAsSoonAsInputIsThereAndFollowsThePortOpenNow) {
  test::MemoryPort memory;
  SerialPort* open = nullptr;
  ResponsivePort port([&] { return open; });
  EXPECT_FALSE(port.Write("!Q\r"));  // nothing open
  open = &memory;
  memory.on_write = [](const std::string&, test::MemoryPort& p) { p.Arrive("\x06", 30); };
  EXPECT_TRUE(port.Write("!Q\r"));
  EXPECT_TRUE(port.WaitInput(2000));
  EXPECT_EQ(port.InputCount(), 1);
  EXPECT_EQ(port.ReadByte(), 0x06);
  EXPECT_EQ(memory.written, (std::vector<std::string>{"!Q\r"}));
}

}  // namespace
}  // namespace varnel::ui
