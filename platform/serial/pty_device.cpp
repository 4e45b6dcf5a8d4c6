/*
 * Opens a pseudo-terminal master, makes the other side raw, and keeps the master nonblocking for
 * the simulated device. Create opens the other side only to apply the raw settings, then closes
 * it; WaitInput polls, Read drains in chunks, and Write retries until every byte is out.
 */
#include "platform/serial/pty_device.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>

namespace varnel::platform {

std::unique_ptr<PtyDevice> PtyDevice::Create() {
  const int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // Both calls must succeed before the other side can be opened by name.
  if (::grantpt(fd) != 0 || ::unlockpt(fd) != 0) {
    ::close(fd);
    return nullptr;
  }
  char name[128];
  if (::ptsname_r(fd, name, sizeof name) != 0) {
    ::close(fd);
    return nullptr;
  }
  // The terminal settings stay with the pair after this side is closed.
  const int peer = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (peer < 0) {
    ::close(fd);
    return nullptr;
  }
  termios tio{};
  const bool raw_ok = ::tcgetattr(peer, &tio) == 0 && (cfmakeraw(&tio), ::tcsetattr(peer, TCSANOW, &tio) == 0);
  ::close(peer);
  if (!raw_ok) {
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  return std::unique_ptr<PtyDevice>(new PtyDevice(fd, name));
}

PtyDevice::~PtyDevice() {
  ::close(fd_);
}

PtyDevice::Wait PtyDevice::WaitInput(int timeout_ms) {
  pollfd p{fd_, POLLIN, 0};
  const int rc = ::poll(&p, 1, timeout_ms);
  if (rc < 0) return errno == EINTR ? Wait::Interrupted : Wait::NoPeer;
  if (rc == 0) return Wait::Timeout;
  if (p.revents & POLLIN) return Wait::Input;
  // A hang-up without input, as when no program holds the other side, is reported as NoPeer.
  return Wait::NoPeer;
}

std::string PtyDevice::Read() {
  std::string out;
  char buf[512];
  while (out.size() < kMaxRead) {
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    // Zero, or an error such as EAGAIN, ends the read; the bytes gathered so far are returned.
    if (n <= 0) break;
    out.append(buf, static_cast<size_t>(n));
  }
  return out;
}

bool PtyDevice::Write(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd p{fd_, POLLOUT, 0};
      // Waits up to one second for room; a timeout or poll error reports failure even if some
      // bytes were written.
      if (::poll(&p, 1, 1000) <= 0) return false;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace varnel::platform
