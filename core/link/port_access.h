#pragma once
// The serial ports the device link can use, by COM number: the ports
// present, and opening and closing one. The port map gives the real ones;
// tests give fakes.

#include <string>
#include <vector>

#include "core/link/serial_port.h"

namespace varnel {

class PortAccess {
 public:
  virtual ~PortAccess() = default;
  // Entries such as "3: USB Serial Port", sorted by number.
  virtual std::vector<std::string> EnumPorts() = 0;
  // Opens the device link's port at 19200 baud, 8 data bits, no parity, 1 stop bit.
  virtual bool OpenPort(int number) = 0;
  virtual void ClosePort(int number) = 0;
  // Whether the port could not be opened because the system refuses it to
  // the user (not in the group dialout).
  virtual bool AccessDenied(int /*number*/) { return false; }
  // The open port for the device link; null when it is not open.
  virtual SerialPort* Port(int /*number*/) { return nullptr; }
};

}  // namespace varnel
