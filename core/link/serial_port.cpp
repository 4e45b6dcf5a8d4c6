#include "core/link/serial_port.h"

#include <chrono>
#include <thread>

namespace varnel {

bool ClosedPort::WaitInput(int timeout_ms) {
  Pause(timeout_ms);
  return false;
}

void ClosedPort::Pause(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace varnel
