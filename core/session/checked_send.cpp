/*
 * Runs a send all in a fixed order: the check of what the device can hold, the backup taken once
 * per connection, the plan, the send, then an optional read-back. Each stage that stops writes its
 * CheckedSendResult into the SendReport and returns at once, so the later fields keep their
 * defaults. ConnectionBackup is the caller's state from one send to the next, and BackupConnection
 * reuses its path while the connection number matches.
 */
#include "core/session/checked_send.h"

#include <algorithm>
#include <memory>

namespace varnel {

std::string BackupConnection(Transfers& transfers, const std::string& folder, ConnectionBackup& backup,
                             DateValue now, std::optional<FileProblem>& problem) {
  // A backup already taken for this same connection is returned as it is, so the backup is written
  // once per connection.
  if (!backup.path.empty() && backup.connection == transfers.Connection()) return backup.path;
  std::unique_ptr<DeviceData> read;
  const DeviceData* held = transfers.Known();
  if (!held) {
    read = std::make_unique<DeviceData>();
    // A failed read returns empty and leaves `problem` unset, which tells the caller it was not a
    // save failure.
    if (!transfers.ReadDevice(*read)) return {};
    held = read.get();
  }
  FileProblem why;
  const std::string path = WriteBackup(*held, folder, now, why);
  if (path.empty()) {
    problem = why;
  } else {
    // Only a saved backup is remembered; a failed one leaves the earlier record in place.
    backup = {transfers.Connection(), path};
  }
  return path;
}

bool VerifySent(Transfers& transfers, const DeviceData& sent, const ProgrammeParts& parts,
                std::vector<DeviceDifference>& differences) {
  auto got = std::make_unique<DeviceData>();
  if (!transfers.ReadDevice(*got)) return false;
  differences = CompareOnDevice(sent, *got, parts);
  return true;
}

SendReport CheckedSendAll(Transfers& transfers, const SendChecks& checks, ConnectionBackup& backup,
                          Prompter& prompter, const Clock& clock, const ConfirmSend& confirm) {
  SendReport report;
  if (!transfers.CanSendAll()) {
    report.result = CheckedSendResult::SendFailed;
    return report;
  }
  // What the device cannot hold stops the send before the backup reads it.
  if (!transfers.PrepareSend()) {
    report.result = CheckedSendResult::Refused;
    return report;
  }
  if (checks.backup) {
    report.backup_path =
        BackupConnection(transfers, checks.backup_folder, backup, clock.Now(), report.backup_problem);
    if (report.backup_path.empty()) {
      const std::string why = report.backup_problem ? prompter.Words(*report.backup_problem) : kBackupFailedText;
      // The link is checked again here, because the backup may have read the device in between.
      if (!transfers.CanSendAll() || !prompter.AskYesNo(std::string(kBackupGoOnText) + "\n" + why, kConfirmCaption)) {
        report.result = CheckedSendResult::Stopped;
        return report;
      }
    }
  } else if (backup.connection == transfers.Connection()) {
    report.backup_path = backup.path;  // taken by an earlier send of this connection
  }

  // The plan keeps the parts sent: the send clears the marks that say it.
  report.plan = PlanSend(transfers);
  // With `confirm`, its answer decides; without it, only a plan that changes nothing stops the
  // send. Either way a plan that changes nothing reports NothingToSend, and any other stopped plan
  // reports Declined.
  if (confirm ? !confirm(report.plan) : report.plan.ChangesNothing()) {
    if (report.plan.ChangesNothing()) {
      report.result = CheckedSendResult::NothingToSend;
      transfers.TakeAsSent();
    } else {
      report.result = CheckedSendResult::Declined;
    }
    return report;
  }
  const bool sent = transfers.SendAll();
  // The outcome is kept even when the send failed part way.
  report.outcome = transfers.LastSend();
  if (!sent) {
    report.result = CheckedSendResult::SendFailed;
    return report;
  }
  if (checks.verify) {
    report.verified = VerifySent(transfers, transfers.data(), report.plan.parts, report.differences);
    if (!report.verified || !report.differences.empty()) report.result = CheckedSendResult::VerifyFailed;
  }
  return report;
}

}  // namespace varnel
