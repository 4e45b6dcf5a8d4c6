#pragma once
// The window's words for what went wrong: the one table of its Japanese
// texts for the core's error values. Texts the program's design gives are
// used exactly as given. Each value's kinds are an exhaustive switch (the
// build makes a missing case an error), so a new kind cannot reach the
// screen without its words.

#include <string>

#include "core/data/data_file_notes.h"
#include "core/io/file_error.h"
#include "core/link/transfer_failure.h"
#include "core/link/transfer_step.h"

namespace varnel::ui {

// A general settings file that could not be saved: the design's text, with
// the file's problem on the next line.
inline constexpr const char* kSaveFailedText = "保存に失敗しました";

// The transfers' texts the design gives.
inline constexpr const char* kNoAnswerText = "応答がありません";
inline constexpr const char* kBadVersionText = "VARNEKのバージョンが不適切です";
inline constexpr const char* kHdrFailedText = "全般設定の取得に失敗しました";
inline constexpr const char* kSchFailedText = "スケジュールの取得に失敗しました";
inline constexpr const char* kTblFailedText = "時間表の取得に失敗しました";
inline constexpr const char* kPtnFailedText = "パターンの取得に失敗しました";
inline constexpr const char* kReadRefusedText = "VARNEKがデータの読み出しを拒否しました";
inline constexpr const char* kCannotHoldText = "VARNEKが保持できない値があるため、送信しません";

// "ファイル「PATH」: 保存できません (ディスクに空きがありません)".
std::string Japanese(const FileProblem& problem);

// "ファイル「PATH」の次の内容は読めませんでした。…" and the first notes a
// save loses, one a line, then how many more; then, under "ファイル「PATH」は
// すべて読み込みました。…", the same for the notes that only tell.
std::string Japanese(const std::string& path, const DataFileNotes& notes);

// One note: "[Schedule] Data2: ありません (Data2 から 2 件を読み飛ばしました)".
std::string Japanese(const DataFileNote& note);

// A transfer that failed: the message of its phase as the design gives it
// ("スケジュールの取得に失敗しました"); a version request nobody answered is
// told as that, not as a version that does not do.
std::string Japanese(const TransferFailure& failure);
// One value the device cannot hold: "スケジュール2: 開始の年 1999 は送れません (2000～2099)".
std::string Japanese(const CannotHold& value);

// The status bar's text while a transfer is at `step`: "スケジュール取得中...".
std::string Japanese(TransferStep step);

// The system's reason for an error number, in Japanese.
std::string ErrnoJapanese(int error);

}  // namespace varnel::ui
