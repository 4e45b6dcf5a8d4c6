#pragma once
// The device link's port: which COM number is chosen, whether it is open, and
// choosing, opening and closing it. The window, the options dialog and the
// command line all go through one LinkPort, which keeps LinkState's PortOpen
// and UsbPort true to what is open.

#include "core/link/link_state.h"
#include "core/link/port_access.h"

namespace varnel {

class LinkPort {
 public:
  LinkPort(PortAccess& ports, LinkState& state) : ports_(ports), state_(state) {}
  ~LinkPort() { Close(); }
  LinkPort(const LinkPort&) = delete;
  LinkPort& operator=(const LinkPort&) = delete;

  // Closes the port that is open and opens COM `number` (0 or less: none).
  // The number stays chosen even when the port does not open, so that it is
  // stored and offered again. Returns whether it is open.
  bool Choose(int number);
  // Closes the port; the number stays chosen.
  void Close();
  // Closes an open port while the number stays chosen, marked as let go on
  // purpose (PortReleased): other programs may use it meanwhile.
  void Release();
  // Opens the chosen port again when it is not open (after Release, or
  // after it failed to open). Returns whether it is open.
  bool Reopen();

  int number() const { return state_.UsbPort; }
  bool open() const { return state_.PortOpen; }
  // Whether the chosen port stayed closed because the system refuses it to
  // the user.
  bool AccessDenied() const { return number() > 0 && !open() && ports_.AccessDenied(number()); }
  // The open port, null when none is open.
  SerialPort* Port() const { return open() ? ports_.Port(number()) : nullptr; }
  PortAccess& ports() const { return ports_; }

 private:
  PortAccess& ports_;
  LinkState& state_;
};

}  // namespace varnel
