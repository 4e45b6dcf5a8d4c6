/*
 * Opens a serial device under both an flock and TIOCEXCL, sets it raw with the chosen parity and
 * stop bits, and serves reads from a byte queue filled by nonblocking reads. Speeds in the
 * standard table go through cfset*speed; others go through SetCustomBaud after tcsetattr. Line
 * errors are found by comparing the driver's error counters with the last total seen, and a change
 * makes that one InputCount or ReadByte call report nothing. InputCount, ReadByte and WaitInput
 * all take new bytes through Fill, which drops NUL bytes except at 31250 baud.
 */
#include "platform/serial/termios_port.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "platform/serial/custom_baud.h"

namespace varnel::platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// B0 marks a speed missing from the table, which sends Open to the custom-speed path.
speed_t StandardSpeed(int baud) {
  switch (baud) {
    case 50: return B50;
    case 75: return B75;
    case 110: return B110;
    case 134: return B134;
    case 150: return B150;
    case 200: return B200;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 1800: return B1800;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    case 230400: return B230400;
    default: return B0;
  }
}

bool ReadCounters(int fd, int& total) {
  serial_icounter_struct ic{};
  if (ioctl(fd, TIOCGICOUNT, &ic) != 0) return false;
  // The sum of the framing, overrun, parity, break and buffer-overrun counters; only a change in
  // it matters.
  total = ic.frame + ic.overrun + ic.parity + ic.brk + ic.buf_overrun;
  return true;
}

}  // namespace

int SpeedFromCode(int code) {
  switch (code) {
    case 7: return 1200;
    case 9: return 2400;
    case 10: return 4800;
    case 12: return 9600;
    case 13: return 19200;
    case 14: return 38400;
    case 15: return 57600;
    case 16: return 115200;
    // A code not listed is taken as a baud rate itself, e.g. 31250 gives 31250; zero or a negative
    // code gives 0.
    default: return code > 0 ? code : 0;
  }
}

LineFormat FormatFromByte(unsigned b) {
  LineFormat f;
  // Example: byte 0x1C has bits 2, 3 and 4 set, giving even parity and two stop bits; 0 gives no
  // parity and one stop bit.
  if ((b & 0x18) == 0x18) {
    f.parity = LineFormat::Parity::Even;
  } else if ((b & 0x18) == 0x08) {
    f.parity = LineFormat::Parity::Odd;
  }
  f.stop_bits = (b & 0x04) ? 2 : 1;
  return f;
}

void SetRawFormat(termios& tio, unsigned format_byte) {
  // Raw 8-bit; flow control and modem lines stay as the driver has them.
  const tcflag_t keep_cflag = tio.c_cflag & CRTSCTS;
  cfmakeraw(&tio);
  // Clears the size, parity, stop and flow bits that cfmakeraw leaves, then restores only the
  // saved CRTSCTS.
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS);
  tio.c_cflag |= CS8 | CREAD | CLOCAL | keep_cflag;
  const LineFormat fmt = FormatFromByte(format_byte);
  if (fmt.parity != LineFormat::Parity::None) tio.c_cflag |= PARENB;
  if (fmt.parity == LineFormat::Parity::Odd) tio.c_cflag |= PARODD;
  if (fmt.stop_bits == 2) tio.c_cflag |= CSTOPB;
  // With VMIN and VTIME at zero, a read returns at once with whatever is there.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
}

std::unique_ptr<TermiosPort> TermiosPort::Open(const std::string& path, int speed_code, unsigned format_byte) {
  const int baud = SpeedFromCode(speed_code);
  if (baud <= 0) return nullptr;
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  auto fail = [fd]() -> std::unique_ptr<TermiosPort> {
    ::close(fd);
    return nullptr;
  };
  // Exclusive use: the lock keeps out other programs of ours (and root,
  // whom TIOCEXCL does not stop); TIOCEXCL keeps out everyone else.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return fail();
  ::ioctl(fd, TIOCEXCL);

  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) return fail();
  SetRawFormat(tio, format_byte);
  const speed_t std_speed = StandardSpeed(baud);
  if (std_speed != B0) {
    cfsetispeed(&tio, std_speed);
    cfsetospeed(&tio, std_speed);
  }
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) return fail();
  // The custom speed is set after tcsetattr, so the standard call does not overwrite it.
  if (std_speed == B0 && !SetCustomBaud(fd, baud)) return fail();

  std::unique_ptr<TermiosPort> port(new TermiosPort(fd, path, baud));
  // Discards bytes that arrived before the open and reads the error counters again as the
  // baseline.
  port->PurgeInput();
  return port;
}

TermiosPort::TermiosPort(int fd, std::string path, int baud)
    : fd_(fd), path_(std::move(path)), baud_(baud), drop_nul_(baud != 31250) {
  has_counters_ = ReadCounters(fd_, errors_seen_);
}

TermiosPort::~TermiosPort() {
  ::close(fd_);
}

TermiosPort::Settings TermiosPort::Current() const {
  Settings s;
  termios tio{};
  if (::tcgetattr(fd_, &tio) != 0) return s;
  s.baud = ReadBaud(fd_);
  // Data bits other than 8 or 7 are reported as 0.
  s.data_bits = (tio.c_cflag & CSIZE) == CS8 ? 8 : (tio.c_cflag & CSIZE) == CS7 ? 7 : 0;
  if (tio.c_cflag & PARENB) {
    s.format.parity = (tio.c_cflag & PARODD) ? LineFormat::Parity::Odd : LineFormat::Parity::Even;
  }
  s.format.stop_bits = (tio.c_cflag & CSTOPB) ? 2 : 1;
  s.raw = !(tio.c_lflag & (ICANON | ECHO | ISIG)) && !(tio.c_oflag & OPOST);
  return s;
}

bool TermiosPort::Write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      pollfd p{fd_, POLLOUT, 0};
      // Waits up to two seconds for room; a timeout, hang-up or error on the device counts as
      // failure.
      if (::poll(&p, 1, 2000) <= 0 || (p.revents & (POLLERR | POLLHUP | POLLNVAL))) return false;
      continue;
    }
    return false;
  }
  return true;
}

bool TermiosPort::LineErrorPending() {
  if (!has_counters_) return false;
  int total = 0;
  // A failed counter read counts as no error; otherwise the new total becomes the baseline, so
  // each change is reported once.
  if (!ReadCounters(fd_, total) || total == errors_seen_) return false;
  errors_seen_ = total;
  return true;
}

bool TermiosPort::Fill() {
  unsigned char buf[512];
  for (;;) {
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t i = 0; i < n; ++i) {
      // The device sends no NUL; at 31250 baud (MIDI) every byte counts.
      if (buf[i] == 0 && drop_nul_) continue;
      queue_.push_back(buf[i]);
    }
    // A short read means the driver is drained; a full buffer loops back for more.
    if (static_cast<size_t>(n) < sizeof buf) break;
  }
  return !queue_.empty();
}

int TermiosPort::InputCount() {
  // A new line error makes this call report nothing, without emptying the queue.
  if (LineErrorPending()) return 0;
  Fill();
  return static_cast<int>(queue_.size());
}

int TermiosPort::ReadByte() {
  if (LineErrorPending()) return -1;
  if (queue_.empty() && !Fill()) return -1;
  const int b = queue_.front();
  queue_.pop_front();
  return b;
}

void TermiosPort::PurgeInput() {
  ::tcflush(fd_, TCIFLUSH);
  queue_.clear();
  if (has_counters_) ReadCounters(fd_, errors_seen_);
}

bool TermiosPort::WaitInput(int timeout_ms) {
  if (!queue_.empty() || Fill()) return true;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    // Rounds the remaining time up, so a remainder under a millisecond still polls for one
    // millisecond.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd_, POLLIN, 0};
    const int rc = ::poll(&p, 1, static_cast<int>(left));
    if (rc == 0 || (rc < 0 && errno == EINTR)) continue;  // poll may end a little early
    if (rc < 0) break;
    if ((p.revents & POLLIN) && Fill()) return true;
    // Only dropped bytes came: keep waiting. A hung-up or failing device
    // delivers nothing: the wait takes its full time all the same.
    if (p.revents & (POLLHUP | POLLERR | POLLNVAL)) break;
  }
  // Sleeping until the deadline makes a failed poll take the full timeout, just as a silent line
  // would.
  std::this_thread::sleep_until(deadline);
  return false;
}

void TermiosPort::Pause(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace varnel::platform
