#pragma once
// The two exchange primitives, the only ways the program talks to the
// device: a command answered by one byte, a request answered by one line.

#include <string>

#include "core/link/link_log.h"
#include "core/link/link_state.h"
#include "core/link/serial_port.h"
#include "core/common/prompter.h"

namespace varnel {

inline constexpr char kAck = '\x06';
inline constexpr char kNak = '\x15';

// Waiting budgets: an answer byte may take 100 silent looks of 20 ms; a reply
// line may keep the program waiting on an empty queue 200 ms in all, in looks
// of at most 10 ms (the budget is not refilled when characters arrive).
inline constexpr int kAckLooks = 100;
inline constexpr int kAckLookMs = 20;
inline constexpr int kReplyLooks = 20;
inline constexpr int kReplyLookMs = 10;
inline constexpr int kReplyBudgetMs = kReplyLooks * kReplyLookMs;
// No reply line is longer than a record (48 characters); a device that keeps
// sending without ending its line is not listened to beyond this.
inline constexpr size_t kMaxReplyChars = 1024;

class DeviceLink {
 public:
  // The port may be null: the link then behaves as a port that is not open.
  DeviceLink(LinkState& state, Prompter& prompter, LinkLog* log = nullptr)
      : state_(state), prompter_(prompter), log_(log) {}

  void SetPort(SerialPort* port) { port_ = port; }
  SerialPort& Port() { return port_ ? *port_ : closed_; }
  LinkState& State() { return state_; }
  Prompter& Prompt() { return prompter_; }

  // Neither primitive waits for anything but its own answer: input left
  // from before is discarded when the line is written (the port's purge,
  // which does not wait), and a byte of the exchange before that arrives
  // after that is skipped where the answer begins.

  // True when the device acknowledged the line. An empty text is not sent.
  // No answer byte in time clears Connected and warns of the line nobody
  // answered (a TransferFailure of the command).
  bool SendCommand(const std::string& text);
  // True when the first byte to arrive is ACK; an LF (the end of a CR LF
  // reply line) is no answer and is passed over. None in time: the warning
  // names `line`.
  bool WaitAck(const std::string& line);
  // The reply line without its terminator; empty when none came. An LF or
  // an ACK before the reply's first character is passed over.
  std::string RequestLine(const std::string& text);

 private:
  LinkState& state_;
  Prompter& prompter_;
  LinkLog* log_;
  SerialPort* port_ = nullptr;
  ClosedPort closed_;
};

}  // namespace varnel
