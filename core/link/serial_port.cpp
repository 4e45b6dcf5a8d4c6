/*
 * Supplies the steady-clock reading the ports share, and ClosedPort's waits, which sleep their
 * full time since no input ever arrives.
 */
#include "core/link/serial_port.h"

#include <chrono>
#include <thread>

namespace varnel {

long long SerialPort::NowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

bool ClosedPort::WaitInput(int timeout_ms) {
  Pause(timeout_ms);
  return false;
}

void ClosedPort::Pause(int ms) {
  if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

}  // namespace varnel
