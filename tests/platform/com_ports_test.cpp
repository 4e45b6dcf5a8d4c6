// The COM port map and the numbered port table, in temporary folders.

#include "platform/serial/com_ports.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/serial/pty_device.h"
#include "tests/support/temp_dir.h"

namespace varnel::platform {
namespace {
namespace fs = std::filesystem;

class ComPortsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    roots.map_dir = root / "config/ports";
    roots.dev_dir = root / "dev";
    roots.sys_tty_dir = root / "sys";
    fs::create_directories(roots.map_dir);
    fs::create_directories(roots.dev_dir);
    fs::create_directories(roots.sys_tty_dir);
    setenv("VARNEL_CONFIG_DIR", (root / "config").c_str(), 1);
  }
  void TearDown() override {
    for (int n = 1; n <= kMaxComPort; ++n) CloseComPort(n);
    unsetenv("VARNEL_CONFIG_DIR");
  }
  void Link(const std::string& name, const fs::path& target) { fs::create_symlink(target, fs::path(roots.map_dir) / name); }
  // A serial device under the device folder: a link to a pseudo-terminal
  // of its own. Map links show the terminal's path.
  fs::path Device(const std::string& name) {
    ptys.push_back(PtyDevice::Create());
    const fs::path p = fs::path(roots.dev_dir) / name;
    fs::create_symlink(ptys.back()->Path(), p);
    return p;
  }
  static std::string Real(const fs::path& p) { return fs::canonical(p).string(); }
  std::vector<std::string> List(bool names) {
    std::vector<std::string> l{"old entry"};
    const int n = EnumComPortsIn(roots, &l, names);
    EXPECT_EQ(n, static_cast<int>(l.size()));
    return l;
  }

  test::TempDir temp;
  fs::path root{temp.path()};
  PortRoots roots;
  std::vector<std::unique_ptr<PtyDevice>> ptys;
};

TEST_F(ComPortsTest, MapLinksSortedByNumber) {
  const fs::path a = Device("a"), b = Device("b"), c = Device("c");
  Link("COM10", a);
  Link("COM3", b);
  Link("COM5", c);
  Link("LPT1", a);                 // not a COM port
  Link("COM7", root / "missing");  // device not present
  Link("COMX", a);
  EXPECT_EQ(List(false), (std::vector<std::string>{"3", "5", "10"}));
  EXPECT_EQ(List(true), (std::vector<std::string>{"3: " + Real(b), "5: " + Real(c), "10: " + Real(a)}));
  EXPECT_EQ(EnumComPortsIn(roots, nullptr, true), 3);
}

// Only serial devices, only the names COM1..COM16, each number once.
TEST_F(ComPortsTest, OnlyCharacterDevicesUnderExactNames) {
  const fs::path dev = Device("d");
  const fs::path file = root / "file";
  std::ofstream(file).put('x');
  const fs::path fifo = root / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  Link("COM1", file);
  Link("COM2", root);  // a folder
  Link("COM3", fifo);
  Link("COM4", "/dev/null");
  Link("COM17", dev);
  Link("COM0009", dev);
  Link("com5", dev);
  Link("COM9", dev);
  std::ofstream(fs::path(roots.dev_dir) / "ttyUSB0").put('x');  // a regular file, not a device
  EXPECT_EQ(List(false), (std::vector<std::string>{"9"}));
}

TEST_F(ComPortsTest, UsbDevicesGetNoNumberPast16) {
  for (int n = 1; n <= kMaxComPort; ++n) Link("COM" + std::to_string(n), root / "unplugged");
  Device("ttyUSB0");
  EXPECT_EQ(List(false), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(roots.map_dir) / "COM17")));
}

TEST_F(ComPortsTest, UsbDevicesGetTheLowestFreeNumberAndKeepIt) {
  Link("COM1", Device("ttyS0"));
  Link("COM2", root / "unplugged");  // its number stays taken
  const fs::path acm = Device("ttyACM0");
  const fs::path usb = Device("ttyUSB0");
  Device("ttyS1");  // not a USB serial device
  // sysfs: the tty's device folder sits below the USB device that names it.
  const fs::path usbdev = root / "sysdevices/usb1/1-1";
  fs::create_directories(usbdev / "1-1:1.0");
  std::ofstream(usbdev / "product") << "VARNEK\n";
  std::ofstream(usbdev / "manufacturer") << "Maker Inc.\n";
  fs::create_directories(fs::path(roots.sys_tty_dir) / "ttyACM0");
  fs::create_directory_symlink(usbdev / "1-1:1.0", fs::path(roots.sys_tty_dir) / "ttyACM0/device");

  const auto first = List(true);
  EXPECT_EQ(first, (std::vector<std::string>{"1: " + Real(fs::path(roots.dev_dir) / "ttyS0"),
                                             "3: VARNEK Maker Inc. (" + acm.string() + ")",
                                             "4: " + usb.string()}));
  EXPECT_EQ(fs::read_symlink(fs::path(roots.map_dir) / "COM3"), acm);
  // The numbers stick. (The map now names the stand-in terminals behind the
  // links; real device nodes are no links, and keep their names.)
  EXPECT_EQ(List(false), (std::vector<std::string>{"1", "3", "4"}));
}

TEST_F(ComPortsTest, SelectingEntries) {
  const std::vector<std::string> with_none = {kNoPortItem, "3: USB (x)", "10: B"};
  const std::vector<std::string> bare = {"3", "10", "x"};
  const struct {
    const std::vector<std::string>& items;
    int n;
    int index;
  } cases[] = {{with_none, 0, 0}, {with_none, 3, 1}, {with_none, 10, 2}, {with_none, 4, -1},
               {with_none, -1, -1}, {bare, 0, -1}, {bare, 10, 1}, {bare, 1, -1}};
  for (const auto& c : cases) EXPECT_EQ(SelectComPortItem(c.items, c.n), c.index) << c.n;
  EXPECT_EQ(ComPortEntryNumber("12: name"), 12);
  EXPECT_EQ(ComPortEntryNumber(kNoPortItem), 0);
}

TEST_F(ComPortsTest, NumberedPortTable) {
  auto dev = PtyDevice::Create();
  ASSERT_TRUE(dev);
  Link("COM3", dev->Path());
  Link("COM17", dev->Path());
  EXPECT_FALSE(OpenComPort(17, 13, 0));  // listed, but never opened
  EXPECT_FALSE(OpenComPort(0, 13, 0));
  EXPECT_FALSE(OpenComPort(3, 0, 0));
  EXPECT_FALSE(OpenComPort(4, 13, 0));   // not in the map
  ASSERT_TRUE(OpenComPort(3, 13, 0));
  EXPECT_FALSE(OpenComPort(3, 13, 0));   // held already; the open one stays
  EXPECT_TRUE(WriteComText(3, "!C\r"));
  ASSERT_EQ(dev->WaitInput(1000), PtyDevice::Wait::Input);
  EXPECT_EQ(dev->Read(), "!C\r");
  dev->Write("\x06");
  ASSERT_TRUE(ComPort(3)->WaitInput(1000));
  EXPECT_EQ(ComInputCount(3), 1);
  EXPECT_EQ(ReadComByte(3), 6);
  EXPECT_EQ(ReadComByte(3), -1);
  EXPECT_FALSE(WriteComText(17, "x"));
  EXPECT_EQ(ComInputCount(99), 0);
  EXPECT_EQ(ReadComByte(-1), -1);
  CloseComPort(3);
  EXPECT_EQ(ComPort(3), nullptr);
  EXPECT_FALSE(WriteComText(3, "x"));
  EXPECT_TRUE(OpenComPort(3, 13, 0));
}

}  // namespace
}  // namespace varnel::platform
