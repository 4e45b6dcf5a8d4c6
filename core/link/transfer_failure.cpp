/*
 * Builds TransferFailure values: ReplyFault classifies a reply, and the others fill the one extra
 * field their failure kind carries.
 */
#include "core/link/transfer_failure.h"

#include <utility>

#include "core/link/exchange.h"

namespace varnel {

std::optional<FailureKind> ReplyFault(const std::string& reply, bool fits, bool shape) {
  if (fits) return std::nullopt;
  if (reply.empty()) return FailureKind::Unanswered;
  // Order matters: an empty reply is checked first, then a lone NAK; anything else is a wrong echo
  // only when its form fits some record.
  if (reply == std::string(1, kNak)) return FailureKind::Refused;
  return shape ? FailureKind::WrongEcho : FailureKind::Malformed;
}

TransferFailure UnansweredCommand(const std::string& line) {
  TransferFailure f(TransferPhase::Command, FailureKind::Unanswered);
  // Keeps the first two characters: "!C\r" becomes "!C", and a shorter line keeps what it has.
  f.command = line.substr(0, 2);
  return f;
}

TransferFailure OldFirmwareVersion(int version) {
  TransferFailure f(TransferPhase::Version, FailureKind::OldFirmware);
  f.version = version;
  return f;
}

TransferFailure CannotHoldValues(std::vector<CannotHold> values) {
  TransferFailure f(TransferPhase::Send, FailureKind::CannotHold);
  f.cannot = std::move(values);
  return f;
}

}  // namespace varnel
