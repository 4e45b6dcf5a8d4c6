#pragma once
// The device side of a pseudo-terminal, for the simulated device: the
// program under test opens the other side as its serial port.

#include <cstddef>
#include <memory>
#include <string>

namespace varnel::platform {

class PtyDevice {
 public:
  // Creates the pair and sets the program's side raw at once, so that no
  // byte the device sends is echoed back before the program opens it.
  static std::unique_ptr<PtyDevice> Create();
  ~PtyDevice();
  PtyDevice(const PtyDevice&) = delete;
  PtyDevice& operator=(const PtyDevice&) = delete;

  // The path the program opens, e.g. /dev/pts/4.
  const std::string& Path() const { return path_; }
  int Fd() const { return fd_; }

  enum class Wait { Input, Timeout, NoPeer, Interrupted };
  // Waits for input; NoPeer while no program has the other side open.
  Wait WaitInput(int timeout_ms);
  // Takes what has arrived (empty when nothing), at most kMaxRead bytes: a
  // sender that never pauses is taken in pieces, not gathered whole.
  static constexpr size_t kMaxRead = 64 * 1024;
  std::string Read();
  // Writes all bytes; false when the other side is gone.
  bool Write(const std::string& bytes);

 private:
  PtyDevice(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

}  // namespace varnel::platform
