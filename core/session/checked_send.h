#pragma once
// A send all that keeps the device's old programme and checks the new one:
// before the send, what the device holds is received and saved as a data
// file and a settings file in the backup folder (the newest 20 kept); after
// it, what the device holds is received again and compared with what was
// sent. The window and `varnel send` both run their sends through here.

#include <string>

#include "core/common/clock.h"
#include "core/link/transfers.h"

namespace varnel {

inline constexpr const char* kBackupFailedText = "バックアップに失敗しました";
inline constexpr const char* kBackupGoOnText = "VARNEKのデータを保存できませんでした。転送を続けますか？";
// "フォルダ「FOLDER」を作れません: REASON": the backup folder cannot be made.
inline constexpr const char* kNoFolderOpen = "フォルダ「";
inline constexpr const char* kNoFolderClose = "」を作れません: ";
inline constexpr const char* kVerifyFailedText = "照合で相違が見つかりました";
inline constexpr int kBackupsKept = 20;
// A failed verification names this many differing items.
inline constexpr size_t kVerifyItemsShown = 5;

struct SendChecks {
  bool backup = true;          // "送信前にバックアップする"
  bool verify = false;         // "送信後に照合する"
  std::string backup_folder;   // the config folder's backups/
};

enum class CheckedSendResult {
  Sent,          // sent (and, when asked, verified)
  Refused,       // the device cannot hold what was to be sent: nothing was read or sent
  Stopped,       // the backup failed and the send did not start
  SendFailed,    // a line was refused or unanswered
  VerifyFailed,  // the read-back failed or differs
};

// "2026-12-16_153012": the name of the backup taken at `now`.
std::string BackupStem(DateValue now);

// Receives the device's programme and saves it as STEM.dat and STEM.cfg in
// `folder` (created when missing; "-2", "-3" ... added when a backup of the
// same second exists), then keeps only the newest kBackupsKept. Returns the
// data file's path; empty with `error` set when it failed.
std::string BackupDevice(Transfers& transfers, const std::string& folder, DateValue now, std::string& error);

// Removes all but the newest `keep` backups (by name) from `folder`.
void PruneBackups(const std::string& folder, int keep);

// Receives the device's programme and compares the parts that were sent
// with `sent`. True when the device holds them as sent; otherwise an error
// names the first differing items and the count.
bool VerifySent(Transfers& transfers, const DeviceData& sent, const ProgrammeParts& parts, Prompter& prompter);

// The backup (when asked; a failure asks whether to go on), the send all,
// then the verification (when asked) of what the send sent. `error` holds the backup's failure.
CheckedSendResult CheckedSendAll(Transfers& transfers, const SendChecks& checks, Prompter& prompter,
                                 const Clock& clock, std::string& error);

}  // namespace varnel
