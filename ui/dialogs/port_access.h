#pragma once
// What the options dialog needs of the device link: the COM ports present,
// and opening and closing the chosen one.

#include <string>
#include <vector>

namespace varnel::ui {

struct PortEntry {
  int number = 0;     // COM number
  std::string label;  // "3: USB Serial" and the like
};

class PortAccess {
 public:
  virtual ~PortAccess() = default;
  virtual std::vector<PortEntry> EnumPorts() = 0;
  virtual bool OpenPort(int number) = 0;
  virtual void ClosePort(int number) = 0;
};

// The port the program uses: UsbPort (0 = none) and whether it is open.
struct PortChoice {
  int UsbPort = 0;
  bool PortOpen = false;
};

}  // namespace varnel::ui
