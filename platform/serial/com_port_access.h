#pragma once
// The COM ports of the port map, opened through the serial layer at the
// device link's speed and format.

#include "core/link/port_access.h"

namespace varnel::platform {

class ComPortAccess : public PortAccess {
 public:
  std::vector<std::string> EnumPorts() override;
  bool OpenPort(int number) override;
  bool AccessDenied(int number) override;
  void ClosePort(int number) override;
  SerialPort* Port(int number) override;
};

}  // namespace varnel::platform
