/*
 * Keeps LinkState's port fields in step with PortAccess: every open goes through OpenPort and
 * every close through Close. Because Close clears PortReleased, Release must set it after closing.
 */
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
  state_.PortReleased = false;
}

void LinkPort::Release() {
  if (!state_.PortOpen) return;
  Close();
  state_.PortReleased = true;
}

bool LinkPort::Reopen() {
  if (state_.PortOpen) return true;
  state_.PortReleased = false;
  if (state_.UsbPort > 0) state_.PortOpen = ports_.OpenPort(state_.UsbPort);
  return state_.PortOpen;
}

}  // namespace varnel
