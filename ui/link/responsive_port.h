#pragma once
// The link's port as the window uses it: the port open at the moment of each
// call, and waits that keep the window painting. While an exchange waits for
// the device, pending events other than the operator's input are handled
// (repaints, the progress bar, the desktop's liveness checks), so the window
// still ignores the operator but never looks hung.

#include <functional>

#include "core/link/serial_port.h"

namespace varnel::ui {

class ResponsivePort final : public SerialPort {
 public:
  // `source` gives the open port, or null when none is open.
  explicit ResponsivePort(std::function<SerialPort*()> source) : source_(std::move(source)) {}

  bool Write(const std::string& bytes) override { return Port().Write(bytes); }
  int InputCount() override { return Port().InputCount(); }
  int ReadByte() override { return Port().ReadByte(); }
  void PurgeInput() override { Port().PurgeInput(); }
  bool WaitInput(int timeout_ms) override;
  void Pause(int ms) override;

  // The longest stretch the window goes without handling its events.
  static constexpr int kSliceMs = 10;

 private:
  SerialPort& Port();
  std::function<SerialPort*()> source_;
  ClosedPort closed_;
};

}  // namespace varnel::ui
