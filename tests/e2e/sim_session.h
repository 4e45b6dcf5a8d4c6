#pragma once
// The program's side of a link to the simulated device over its
// pseudo-terminal: the data set, the link state, a scripted prompter, a
// fake window and the transfers, as the end-to-end tests drive them.

#include <memory>
#include <string>

#include "core/common/clock.h"
#include "core/link/exchange.h"
#include "core/link/link_log.h"
#include "core/link/transfers.h"
#include "platform/serial/com_ports.h"
#include "platform/serial/termios_port.h"
#include "tests/sim/transfer_host_fake.h"
#include "tests/support/script_prompter.h"

namespace varnel::test {

// One link to one simulated device.
struct SimSession {
  explicit SimSession(const std::string& path) : link(state, prompter, &log), tr(data, link, host, clock) {
    port = platform::TermiosPort::Open(path, platform::kLinkSpeedCode, platform::kLinkFormatByte);
    link.SetPort(port.get());
    state.PortOpen = port != nullptr;
    log.SetShown(true);
  }
  void Reopen(SerialPort* p) {
    link.SetPort(p);
    state.PortOpen = p != nullptr;
  }

  DeviceData data;
  LinkState state;
  ScriptPrompter prompter;
  FakeHost host;
  LinkLog log;
  FixedClock clock{EncodeDate(2026, 12, 16) + EncodeTime(10, 0, 0, 0)};
  DeviceLink link;
  Transfers tr;
  std::unique_ptr<platform::TermiosPort> port;
};

}  // namespace varnel::test
