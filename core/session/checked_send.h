#pragma once
// A send all that can be seen before and taken back after: the backup of
// the connection before its first send (the device's programme saved as a
// data file and a settings file in the backup folder), the plan of what the
// send changes, the send, and the read-back verification. Later sends of the
// same connection need no backup: the device holds what this program sent,
// and the backup what it held before. The window, `varnel send` and
// `varnel restore` all send through here; what happened comes back as a
// value (SendReport) that each puts in its own words.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/clock.h"
#include "core/io/file_error.h"
#include "core/link/send_outcome.h"
#include "core/link/transfers.h"
#include "core/session/backups.h"
#include "core/session/send_plan.h"
#include "core/tools/device_compare.h"

namespace varnel {

inline constexpr const char* kBackupFailedText = "バックアップに失敗しました";
inline constexpr const char* kBackupGoOnText = "VARNEKのデータを保存できませんでした。転送を続けますか？";

struct SendChecks {
  bool backup = true;          // "送信前にバックアップする" (once per connection)
  bool verify = false;         // "送信後に照合する"
  bool confirm = true;         // "送信前に変更点を確認する": the window asks with the plan
  std::string backup_folder;   // the config folder's backups/
};

// The backup of a connection, kept by the caller from one send to the next.
struct ConnectionBackup {
  int connection = 0;  // the connect it belongs to (LinkState::Connection)
  std::string path;    // its data file
};

enum class CheckedSendResult {
  Sent,           // sent (and, when asked, verified)
  Refused,        // the device cannot hold what was to be sent: nothing was read or sent
  Stopped,        // the backup failed and the send did not start
  Declined,       // the plan was shown and the send not wanted
  NothingToSend,  // the device holds already what the send would write
  SendFailed,     // a line was refused or unanswered, or the send was stopped
  VerifyFailed,   // the read-back failed or differs
};

struct SendReport {
  CheckedSendResult result = CheckedSendResult::Sent;
  std::string backup_path;  // the connection's backup; empty when none was taken
  // Why the backup could not be saved; none when the device could not be
  // read for it (that failure was told as it happened).
  std::optional<FileProblem> backup_problem;
  SendPlan plan;
  SendOutcome outcome;      // what the send left on the device, when it ran
  bool verified = false;    // the read-back ran to its end
  std::vector<DeviceDifference> differences;  // what the read-back found
};

// Asked with the plan before anything is written; false: nothing is sent.
using ConfirmSend = std::function<bool(const SendPlan&)>;

// The connection's backup: before its first send, what the device holds
// (what this program knows of it, else read now) is saved. Returns the data
// file's path, the one of this connection when it was taken already; empty
// when it failed, with `problem` set when the backup could not be saved.
std::string BackupConnection(Transfers& transfers, const std::string& folder, ConnectionBackup& backup,
                             DateValue now, std::optional<FileProblem>& problem);

// Receives the device's programme and compares the parts that were sent
// with `sent`. False when the device could not be read (the reason was
// shown); otherwise `differences` holds what differs.
bool VerifySent(Transfers& transfers, const DeviceData& sent, const ProgrammeParts& parts,
                std::vector<DeviceDifference>& differences);

// What the device cannot hold stops the send before anything is read or
// written; then the backup (when asked; a failure asks whether to go on),
// the plan (handed to `confirm` when given; without it, a send that changes
// nothing known is not made), the send all, then the verification (when
// asked) of the parts the send sent.
SendReport CheckedSendAll(Transfers& transfers, const SendChecks& checks, ConnectionBackup& backup,
                          Prompter& prompter, const Clock& clock, const ConfirmSend& confirm = {});

}  // namespace varnel
