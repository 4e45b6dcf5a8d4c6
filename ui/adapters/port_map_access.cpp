/*
 * Passes each port call to the platform's COM port functions by port number. Opening always uses
 * the link's fixed speed and format codes, so callers choose only the port.
 */
#include "ui/adapters/port_map_access.h"

#include "platform/serial/com_ports.h"

namespace varnel::ui {

std::vector<std::string> PortMapAccess::EnumPorts() {
  std::vector<std::string> list;
  platform::EnumComPorts(&list, true);
  return list;
}

bool PortMapAccess::OpenPort(int number) { return platform::OpenComPort(number, platform::kLinkSpeedCode, platform::kLinkFormatByte); }

bool PortMapAccess::AccessDenied(int number) { return platform::ComPortAccessDenied(number); }

void PortMapAccess::ClosePort(int number) { platform::CloseComPort(number); }

SerialPort* PortMapAccess::Port(int number) { return platform::ComPort(number); }

}  // namespace varnel::ui
