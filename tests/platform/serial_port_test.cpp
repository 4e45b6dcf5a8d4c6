// The termios port over real pseudo-terminals.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/serial/pty_device.h"
#include "platform/serial/termios_port.h"

namespace varnel::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// Codes 7, 9, 10 and 12–16 map to the standard rates. The other codes shown (8, 11 and 31250) come
// back unchanged. Zero and negative codes give 0.
TEST(SpeedAndFormat, Tables) {
  const std::pair<int, int> speeds[] = {{7, 1200},     {9, 2400},      {10, 4800}, {12, 9600},
                                        {13, 19200},   {14, 38400},    {15, 57600}, {16, 115200},
                                        {31250, 31250}, {8, 8},        {11, 11},   {0, 0},
                                        {-5, 0}};
  for (const auto& [code, baud] : speeds) EXPECT_EQ(SpeedFromCode(code), baud) << code;

  using P = LineFormat::Parity;
  // Bit 0x08 turns parity on, and adding 0x10 makes it even. The value 0x10 alone means no parity,
  // and 0x04 means two stop bits. In 0xE3 none of these three bits is set, so it reads as no
  // parity with one stop bit.
  const struct {
    unsigned byte;
    P parity;
    int stop;
  } formats[] = {{0x00, P::None, 1}, {0x18, P::Even, 1}, {0x08, P::Odd, 1}, {0x10, P::None, 1},
                 {0x04, P::None, 2}, {0x1C, P::Even, 2}, {0xE3, P::None, 1}};
  for (const auto& f : formats) {
    EXPECT_EQ(FormatFromByte(f.byte).parity, f.parity) << f.byte;
    EXPECT_EQ(FormatFromByte(f.byte).stop_bits, f.stop) << f.byte;
  }
}

// Each case starts from seven data bits with odd parity and canonical echo. It checks that
// SetRawFormat puts in exactly what the format byte asks for and leaves hardware flow control as
// it was.
TEST(SpeedAndFormat, RawSettings) {
  const struct {
    unsigned byte;
    tcflag_t set, clear;
  } cases[] = {{0x00, CS8, PARENB | CSTOPB}, {0x1C, CS8 | PARENB | CSTOPB, PARODD}, {0x08, CS8 | PARENB | PARODD, CSTOPB}};
  for (const auto& c : cases) {
    termios tio{};
    tio.c_cflag = CRTSCTS | CS7 | PARENB | PARODD;
    tio.c_lflag = ICANON | ECHO;
    SetRawFormat(tio, c.byte);
    // Masking with CSIZE as well makes sure the size field holds exactly CS8 and that every wanted
    // flag is set.
    EXPECT_EQ(tio.c_cflag & (CSIZE | c.set), (c.set | CS8)) << c.byte;
    EXPECT_EQ(tio.c_cflag & c.clear, 0u) << c.byte;
    EXPECT_TRUE(tio.c_cflag & CRTSCTS);  // flow control stays
    EXPECT_FALSE(tio.c_lflag & (ICANON | ECHO));
  }
}

// Each test gets a fresh pseudo-terminal. The dev object is the device's end, and the port opens
// its path.
class PtyPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dev = PtyDevice::Create();
    ASSERT_TRUE(dev);
  }
  std::unique_ptr<PtyDevice> dev;
};

TEST_F(PtyPortTest, OpensWithTheLinkSettings) {
  // Code 13 with format 0 gives 19200 baud, 8 data bits, no parity and 1 stop bit, and at this
  // format NUL bytes are dropped.
  auto port = TermiosPort::Open(dev->Path(), 13, 0);
  ASSERT_TRUE(port);
  const auto s = port->Current();
  EXPECT_EQ(s.baud, 19200);
  EXPECT_EQ(s.data_bits, 8);
  EXPECT_EQ(s.format.parity, LineFormat::Parity::None);
  EXPECT_EQ(s.format.stop_bits, 1);
  EXPECT_TRUE(s.raw);
  EXPECT_TRUE(port->DropsNul());
}

TEST_F(PtyPortTest, MidiSpeedEvenParityTwoStopBitsKeepsNul) {
  // With code 31250 and format 0x1C, NUL bytes are kept, so the first byte read is the 0 that was
  // written ahead of 'A'.
  auto port = TermiosPort::Open(dev->Path(), 31250, 0x1C);
  ASSERT_TRUE(port);
  const auto s = port->Current();
  EXPECT_EQ(s.baud, 31250);
  EXPECT_EQ(s.format.stop_bits, 2);  // a pseudo-terminal keeps no parity
  EXPECT_FALSE(port->DropsNul());
  ASSERT_TRUE(dev->Write(std::string("\0A", 2)));
  ASSERT_TRUE(port->WaitInput(1000));
  EXPECT_EQ(port->ReadByte(), 0);
}

// A speed code of 0 is refused. A second open of a path that is already held fails, and the first
// port still writes.
TEST_F(PtyPortTest, RefusedOpens) {
  EXPECT_FALSE(TermiosPort::Open(dev->Path(), 0, 0));
  EXPECT_FALSE(TermiosPort::Open("/nonexistent/tty", 13, 0));
  auto first = TermiosPort::Open(dev->Path(), 13, 0);
  ASSERT_TRUE(first);
  EXPECT_FALSE(TermiosPort::Open(dev->Path(), 13, 0));  // held already
  EXPECT_TRUE(first->Write("!C\r"));
}

TEST_F(PtyPortTest, BytesBothWaysAndNulDropped) {
  auto port = TermiosPort::Open(dev->Path(), 13, 0);
  ASSERT_TRUE(port);
  EXPECT_EQ(port->ReadByte(), -1);  // empty queue: at once
  EXPECT_EQ(port->InputCount(), 0);

  ASSERT_TRUE(port->Write("?V\r"));
  ASSERT_EQ(dev->WaitInput(1000), PtyDevice::Wait::Input);
  EXPECT_EQ(dev->Read(), "?V\r");

  // The two NUL bytes at either end are dropped, so only two of the four bytes are counted.
  ASSERT_TRUE(dev->Write(std::string("\0:V\0", 4)));
  ASSERT_TRUE(port->WaitInput(1000));
  EXPECT_EQ(port->InputCount(), 2);
  EXPECT_EQ(port->ReadByte(), ':');
  EXPECT_EQ(port->ReadByte(), 'V');
  EXPECT_EQ(port->ReadByte(), -1);

  ASSERT_TRUE(dev->Write("stale"));
  ASSERT_TRUE(port->WaitInput(1000));
  port->PurgeInput();
  EXPECT_EQ(port->InputCount(), 0);
}

TEST_F(PtyPortTest, WaitEndsWhenAByteArrives) {
  auto port = TermiosPort::Open(dev->Path(), 13, 0);
  ASSERT_TRUE(port);
  // The device thread writes one byte after 30 ms. The long wait must end when that byte arrives
  // rather than run its full time.
  std::thread device([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    dev->Write("\x06");
  });
  EXPECT_TRUE(port->WaitInput(5000));
  device.join();
  EXPECT_EQ(port->ReadByte(), 6);
}

TEST_F(PtyPortTest, SilenceAndHangUpTakeTheFullWait) {
  auto port = TermiosPort::Open(dev->Path(), 13, 0);
  ASSERT_TRUE(port);
  auto t0 = SteadyClock::now();
  EXPECT_FALSE(port->WaitInput(40));
  EXPECT_GE(SteadyClock::now() - t0, std::chrono::milliseconds(40));

  // Once the device end closes, the port must neither report input nor return early. Both waits
  // last at least the full 40 ms.
  dev.reset();  // the device hangs up: no byte, no busy loop, no early end
  t0 = SteadyClock::now();
  EXPECT_FALSE(port->WaitInput(40));
  EXPECT_GE(SteadyClock::now() - t0, std::chrono::milliseconds(40));
  EXPECT_EQ(port->InputCount(), 0);
  EXPECT_EQ(port->ReadByte(), -1);
}

}  // namespace
}  // namespace varnel::platform
