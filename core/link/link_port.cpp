#include "core/link/link_port.h"

namespace varnel {

bool LinkPort::Choose(int number) {
  Close();
  state_.UsbPort = number > 0 ? number : 0;
  if (state_.UsbPort > 0) state_.PortOpen = ports_.OpenPort(state_.UsbPort);
  return state_.PortOpen;
}

void LinkPort::Close() {
  if (state_.PortOpen) ports_.ClosePort(state_.UsbPort);
  state_.PortOpen = false;
}

}  // namespace varnel
