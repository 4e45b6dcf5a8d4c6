#pragma once
// The window's words for a send: what it changed, what the device holds
// after a send that did not end well, the verification's result, and the
// plan. The values come from the core (SendReport, SendOutcome, SendPlan);
// the command line says the same in English (cli/send_flow).

#include <string>
#include <vector>

#include "core/session/checked_send.h"

namespace varnel::ui {

// "スケジュール、時間表3、パターン1～2": the parts a send transfers.
std::string SentPartsText(const SendPlan& plan);

// The status bar's and the log's line after a send: what was sent and the
// verification ("送信しました: スケジュール、時間表3 / 照合: 一致").
std::string SendResultText(const SendReport& report);

// "全般設定、スケジュール、時間表1～4は新しいもの、時間表5はステップ3まで新
// しいもの。それ以外は以前のまま" (what a send left on the device).
std::string HeldText(const SendOutcome& outcome);

// The message after a send that did not end well: how it ended, what the
// device holds, the backup's path and how to put it back.
std::string SendFailedMessage(const SendReport& report);

// The plan as the confirmation shows it: one line per change, what is added,
// removed, or changed with its fields from what the device holds to what the
// send writes (none when the device's contents are not known).
std::vector<std::string> PlanLines(const SendPlan& plan);
// "変更点はありません", "N箇所が変わります", or, unknown contents, a word on that.
std::string PlanSummary(const SendPlan& plan);

// A line of the restore's list: the backup's date and time and the size of
// its programme ("2026/12/16 15:30:12  スケジュール12件 ステップ80 レコード40").
std::string BackupLine(const BackupInfo& backup);

// After a command of one line (適用, テスト実行): "全般設定: VARNEKが受け付けました"
// or "...受け付けませんでした" (a line nobody answered has been warned of).
std::string LineTakenText(const std::string& what, bool taken);

inline constexpr const char* kRestoreHintText = "「リモート > バックアップから復元...」で元に戻せます。";

}  // namespace varnel::ui
