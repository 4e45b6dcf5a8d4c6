/*
 * Splits every wait on the serial port into slices of at most kSliceMs and handles pending events
 * other than user input between them. Each call goes to whatever port the source gives at that
 * moment, or to closed_ when it gives none.
 */
#include "ui/link/responsive_port.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>

namespace varnel::ui {

namespace {

using SteadyClock = std::chrono::steady_clock;

void HandlePendingEvents() {
  // Without an application object there is no event loop to serve, so the slices just run.
  if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int MsLeft(SteadyClock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  // A deadline already passed counts as 0 ms left.
  return static_cast<int>(std::max<long long>(0, left));
}

}  // namespace

SerialPort& ResponsivePort::Port() {
  SerialPort* port = source_ ? source_() : nullptr;
  return port ? *port : closed_;
}

bool ResponsivePort::WaitInput(int timeout_ms) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(0, timeout_ms));
  for (;;) {
    HandlePendingEvents();
    const int left = MsLeft(deadline);
    if (Port().WaitInput(std::min(left, kSliceMs))) return true;
    // A timeout of 0 still makes one poll with a 0 ms wait before giving up.
    if (left <= kSliceMs) return false;
  }
}

void ResponsivePort::Pause(int ms) {
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(std::max(0, ms));
  for (int left = MsLeft(deadline); left > 0; left = MsLeft(deadline)) {
    HandlePendingEvents();
    Port().Pause(std::min(left, kSliceMs));
  }
}

}  // namespace varnel::ui
