#include "core/link/exchange.h"

namespace varnel {

bool DeviceLink::SendCommand(const std::string& text) {
  if (text.empty()) return false;
  ++state_.LinkBusy;
  Port().Write(text);
  const bool ok = WaitAck();
  --state_.LinkBusy;
  if (log_) log_->LogCommand(text, ok);
  return ok;
}

bool DeviceLink::WaitAck() {
  SerialPort& port = Port();
  int empty_looks = 0;
  int failed_takes = 0;
  while (empty_looks < kAckLooks) {
    if (port.InputCount() > 0) {
      const int b = port.ReadByte();
      if (b >= 0) return b == kAck;
      // A line error: look again at once. A port that keeps failing still
      // uses up the budget instead of holding the program forever.
      if (++failed_takes % 16 == 0) ++empty_looks;
      continue;
    }
    // A look ends as soon as a byte is there; only silence counts.
    if (!port.WaitInput(kAckLookMs)) ++empty_looks;
  }
  state_.Connected = false;
  prompter_.ShowWarning(kNoAnswerText, kWarningCaption);
  return false;
}

std::string DeviceLink::RequestLine(const std::string& text) {
  SerialPort& port = Port();
  port.PurgeInput();
  port.Write(text);
  if (log_) log_->LogRequest(text);
  std::string reply;
  int empty_looks = 0;
  for (;;) {
    if (port.InputCount() > 0) {
      const int b = port.ReadByte();
      if (b < 0) {  // a line error spoils the reply
        reply.clear();
        break;
      }
      if (b == '\r' || b == '\n') break;
      reply += static_cast<char>(b);
      continue;
    }
    if (empty_looks >= kReplyLooks) break;
    if (!port.WaitInput(kReplyLookMs)) ++empty_looks;
  }
  if (log_) log_->LogReply(reply);
  return reply;
}

}  // namespace varnel
