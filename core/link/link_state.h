#pragma once
// The state of the device link, kept for the whole program run.

namespace varnel {

struct LinkState {
  bool PortOpen = false;    // the COM port of the link is open
  int UsbPort = 0;          // its number, 0 = none
  // The window let the port go after the link ended, so that other
  // programs can use it; the next command that needs it opens it again.
  bool PortReleased = false;
  bool Connected = false;   // the device accepted "!C" and has answered since
  int LinkBusy = 0;         // exchanges or transfers in progress
  int FirmwareVersion = 0;  // version x 100 from the last "?V", 0 = not read
  int Connection = 0;       // counts the connects the device accepted
};

// The commands that open a port for what they do are offered while a port
// is open or chosen: a chosen port that is closed is opened again first.
inline bool PortUsable(const LinkState& s) {
  return s.PortOpen || s.UsbPort > 0;
}

// Keeps LinkBusy raised for the scope's lifetime: an exchange, a transfer,
// or a question or message that belongs to a link command.
class LinkBusyScope {
 public:
  explicit LinkBusyScope(LinkState& s) : s_(s) { ++s_.LinkBusy; }
  ~LinkBusyScope() { --s_.LinkBusy; }
  LinkBusyScope(const LinkBusyScope&) = delete;
  LinkBusyScope& operator=(const LinkBusyScope&) = delete;

 private:
  LinkState& s_;
};

// The status poll runs only while connected and no exchange is in progress.
inline bool StatusPollDue(const LinkState& s) {
  return s.Connected && s.LinkBusy <= 0;
}

}  // namespace varnel
