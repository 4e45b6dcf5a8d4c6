/*
 * Adapts the numbered COM port functions to the PortAccess interface: each call forwards the port
 * number unchanged, and OpenPort always uses the fixed link speed and format.
 */
#include "platform/serial/com_port_access.h"

#include "platform/serial/com_ports.h"

namespace varnel::platform {

std::vector<std::string> ComPortAccess::EnumPorts() {
  std::vector<std::string> list;
  EnumComPorts(&list, true);
  return list;
}

bool ComPortAccess::OpenPort(int number) { return OpenComPort(number, kLinkSpeedCode, kLinkFormatByte); }

bool ComPortAccess::AccessDenied(int number) { return ComPortAccessDenied(number); }

void ComPortAccess::ClosePort(int number) { CloseComPort(number); }

SerialPort* ComPortAccess::Port(int number) { return ComPort(number); }

}  // namespace varnel::platform
