#pragma once
// What the options dialog needs of the device link: the COM ports present,
// and opening and closing the chosen one.

#include <string>
#include <vector>

namespace varnel::ui {

class PortAccess {
 public:
  virtual ~PortAccess() = default;
  // Entries such as "3: USB Serial Port", sorted by number.
  virtual std::vector<std::string> EnumPorts() = 0;
  // Opens the device link's port at 19200 baud, 8 data bits, no parity, 1 stop bit.
  virtual bool OpenPort(int number) = 0;
  virtual void ClosePort(int number) = 0;
};

}  // namespace varnel::ui
