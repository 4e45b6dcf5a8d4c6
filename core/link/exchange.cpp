#include "core/link/exchange.h"

#include <algorithm>

#include "core/io/text_codec.h"
#include "core/link/transfer_failure.h"

namespace varnel {
namespace {

// Lines travel in the PC's 8-bit code page (CP932); protocol lines are ASCII
// and go as they are. A character CP932 lacks leaves the text as typed.
std::string DeviceBytes(const std::string& text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return text;
  }
  return EncodeCp932(text).value_or(text);
}

}  // namespace

bool DeviceLink::SendCommand(const std::string& text) {
  if (text.empty()) return false;
  bool ok;
  {
    LinkBusyScope busy(state_);
    // Whatever came before the command (a late answer, the LF of a CR LF
    // line end, a byte nobody asked for) is not its answer.
    Port().PurgeInput();
    Port().Write(DeviceBytes(text));
    ok = WaitAck(text);
  }
  if (log_) log_->LogCommand(text, ok);
  return ok;
}

bool DeviceLink::WaitAck(const std::string& line) {
  SerialPort& port = Port();
  int empty_looks = 0;
  int failed_takes = 0;
  while (empty_looks < kAckLooks) {
    if (port.InputCount() > 0) {
      const int b = port.ReadByte();
      if (b == '\n') continue;  // the end of a CR LF line end, not an answer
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
  prompter_.ShowWarning(prompter_.Words(UnansweredCommand(line)), kWarningCaption);
  return false;
}

std::string DeviceLink::RequestLine(const std::string& text) {
  // The request holds the link until its reply is complete or its budget
  // spent: no status poll may take the reply's bytes.
  LinkBusyScope busy(state_);
  SerialPort& port = Port();
  port.PurgeInput();
  port.Write(DeviceBytes(text));
  if (log_) log_->LogRequest(text);
  std::string reply;
  // Every wait on an empty queue counts with the time it took, also one that
  // a byte ended early: bytes that trickle in just under a look apart use
  // the budget up as surely as silence does.
  long long waited_ms = 0;
  for (;;) {
    if (port.InputCount() > 0) {
      const int b = port.ReadByte();
      if (b < 0) {  // a line error spoils the reply
        reply.clear();
        break;
      }
      // What a reply never begins with is left over from the exchange
      // before: the LF of a CR LF line end, or an answer byte that came
      // after its command had stopped waiting for it.
      if (reply.empty() && (b == '\n' || b == kAck)) continue;
      if (b == '\r' || b == '\n') {
        // The LF of a CR LF line end is taken with it when it is there.
        if (b == '\r' && port.InputCount() > 0) {
          const int next = port.ReadByte();
          (void)next;  // nothing else may follow a reply before the next request
        }
        break;
      }
      reply += static_cast<char>(b);
      if (reply.size() >= kMaxReplyChars) break;
      continue;
    }
    if (waited_ms >= kReplyBudgetMs) break;
    const long long before = port.NowMs();
    port.WaitInput(static_cast<int>(std::min<long long>(kReplyLookMs, kReplyBudgetMs - waited_ms)));
    waited_ms += std::max<long long>(1, port.NowMs() - before);
  }
  if (log_) log_->LogReply(reply);
  return reply;
}

}  // namespace varnel
