/*
 * Turns the core's error, note and transfer values into the Japanese message texts the window
 * shows. A file problem becomes a sentence built from what was being done (read, save, make a
 * folder) and a reason, with error numbers mapped through ErrnoJapanese. Data file notes are split
 * into those an overwrite would lose and those that only inform, and each group is capped at
 * kNotesShown lines plus a count of the rest. Transfer failures are worded first by their kind and
 * then by the phase they stopped in. Every switch returns an empty text after it for a value
 * outside the enumerators.
 */
#include "ui/messages.h"

#include <cerrno>

#include "core/data/names.h"
#include "core/data/schedule_ops.h"

namespace varnel::ui {
namespace {

std::string Quoted(const std::string& text) { return "「" + text + "」"; }

// Why, after what could not be done: "フォルダです".
std::string Reason(const FileProblem& p) {
  switch (p.reason) {
    case FileReason::System:
      return ErrnoJapanese(p.error);
    case FileReason::NoSuchFile:
      return "ファイルがありません";
    case FileReason::Folder:
      return "フォルダです";
    case FileReason::NotRegularFile:
      return "通常のファイルではありません";
    case FileReason::TooLarge:
      return "ファイルが大きすぎます";
    case FileReason::TooManyLines:
      return "行が多すぎます";
    case FileReason::NoFileName:
      return "保存先のファイル名がありません";
    case FileReason::NotDataFile:
      return "データファイルではありません";
    case FileReason::NotSettingsFile:
      return "全般設定ファイルではありません";
    case FileReason::BadDate:
      return p.key + ": 不正な日付です (" + p.value + ")";
    case FileReason::BadBytesNoMark:
      return std::to_string(p.line) + " 行目に UTF-8 としても CP932 としても読めないバイトがあります";
    case FileReason::BadBytesUtf8:
      return std::to_string(p.line) + " 行目に UTF-8 として読めないバイトがあります";
    case FileReason::BadBytesUtf16:
      return std::to_string(p.line) + " 行目に UTF-16 として読めないバイトがあります";
    case FileReason::LinkLoop:
      return "シンボリックリンクが循環しています";
    case FileReason::LinkFolderMissing:
      return "リンク先のフォルダ" + Quoted(p.folder) + "がありません";
  }
  return {};
}

// None gives an empty name, so the note's text starts directly with the quoted value.
std::string FieldName(NoteField field) {
  switch (field) {
    case NoteField::None:
      return {};
    case NoteField::Kind:
      return "種類";
    case NoteField::Target:
      return "対象";
    case NoteField::Param:
      return "パラメータ";
    case NoteField::WeekdayMask:
      return "曜日";
    case NoteField::HolidayMask:
      return "祝日";
    case NoteField::PatternNo:
      return "パターン番号";
    case NoteField::TableNo:
      return "時間テーブル番号";
    case NoteField::StartYear:
      return "開始の年";
    case NoteField::EndYear:
      return "終了の年";
  }
  return {};
}

// "(0 として読みました)", "(なしとして読みました)".
std::string ReadAs(const DataFileNote& n) {
  // read_none selects the "read as none" wording instead of the number in read_as.
  return n.read_none ? "(なしとして読みました)" : "(" + std::to_string(n.read_as) + " として読みました)";
}

// With key "Data2" and count 2, this gives the ending shown in the header's example.
std::string Skipped(const DataFileNote& n) {
  return " (" + n.key + " から " + std::to_string(n.count) + " 件を読み飛ばしました)";
}

}  // namespace

// EMFILE and ENFILE share one text, as do EBUSY and ETXTBSY; any other number keeps its value, so
// 42 becomes the generic system-error text followed by 42.
std::string ErrnoJapanese(int error) {
  switch (error) {
    case ENOENT:
      return "ファイルまたはフォルダがありません";
    case EACCES:
      return "アクセスが許可されていません";
    case EPERM:
      return "操作が許可されていません";
    case ENOSPC:
      return "ディスクに空きがありません";
    case EDQUOT:
      return "ディスクの使用量の上限を超えています";
    case EROFS:
      return "読み取り専用のファイルシステムです";
    case EISDIR:
      return "フォルダです";
    case ENOTDIR:
      return "パスの途中にフォルダでないものがあります";
    case EEXIST:
      return "すでにあります";
    case EIO:
      return "入出力エラーが起きました";
    case ENAMETOOLONG:
      return "名前が長すぎます";
    case ELOOP:
      return "シンボリックリンクが多すぎます";
    case EMFILE:
    case ENFILE:
      return "開いているファイルが多すぎます";
    case EFBIG:
      return "ファイルが大きすぎます";
    case EBUSY:
    case ETXTBSY:
      return "使用中です";
    case ENOMEM:
      return "メモリが足りません";
    default:
      return "システムのエラー " + std::to_string(error);
  }
}

std::string Japanese(const FileProblem& p) {
  // Making a folder has its own sentence around the folder's path, checked before any file
  // wording.
  if (p.action == FileAction::MakeFolder) return "フォルダ" + Quoted(p.path) + "を作れません: " + Reason(p);
  const std::string file = "ファイル" + Quoted(p.path) + ": ";
  // For a reason that SaysItAll accepts, the reason follows the file prefix directly, with no read
  // or save wording around it.
  if (SaysItAll(p.reason)) return file + Reason(p);
  switch (p.action) {
    case FileAction::Read:
      return file + "読み込めません (" + Reason(p) + ")";
    case FileAction::Save:
    case FileAction::MakeFolder:
      return file + "保存できません (" + Reason(p) + ")";
  }
  return file + Reason(p);
}

std::string Japanese(const DataFileNote& n) {
  const std::string at = "[" + n.section + "] " + n.key + ": ";
  const std::string field = FieldName(n.field) + Quoted(n.text);
  switch (n.kind) {
    case NoteKind::BadBytes: {
      // A FileProblem with no path is built so that a byte note gets the same line-numbered
      // wording as a file that failed to read, followed by how the bytes were replaced.
      FileProblem bytes{{}, FileAction::Read, n.reason};
      bytes.line = n.line;
      return Reason(bytes) + " (読めないバイトは \uFFFD として読みました)";
    }
    case NoteKind::TimeUnread:
      return at + "時刻" + Quoted(n.text) + "が読めません (00:00:00 として読みました)";
    case NoteKind::TimeTooLong:
      return at + "時刻" + Quoted(n.text) + "は 99:59:59 を超えます (99:59:59 として読みました)";
    case NoteKind::NotANumber:
      return at + field + "が読めません " + ReadAs(n);
    case NoteKind::OutOfRange:
      return at + field + "は範囲外です " + ReadAs(n);
    case NoteKind::EmptyLine:
      return at + field + "の行は空きです (保存すると消えます)";
    case NoteKind::SizeNoCount:
      return at + Quoted(n.text) + "は件数として読めません (0 件として読みました)";
    case NoteKind::SizeTooLarge:
      return at + n.text + " 件は多すぎます (" + std::to_string(n.count) + " 件まで読みました)";
    case NoteKind::Missing:
      return at + "ありません" + Skipped(n);
    case NoteKind::NotDates:
      return at + "日付が yyyy/mm/dd の形ではありません" + Skipped(n);
    case NoteKind::Dropped: {
      std::string what = n.text;
      // The comma is added only when there is text before it; with empty text and count 3, only
      // the count phrase for 3 lines is shown.
      if (n.count > 0) what += (what.empty() ? "" : ", ") + ("キー以外の行 " + std::to_string(n.count) + " 行");
      return "[" + n.section + "] " + what + ": 保存すると消えます";
    }
    case NoteKind::YearNotKept:
      // The field chooses between the start-year and the end-year wording, and read_as carries the
      // year.
      return at + SchYearOutsideText(n.field == NoteField::StartYear, n.read_as);
  }
  return {};
}

// "スケジュール2: 開始の年 1999 は送れません (2000～2099)".
std::string Japanese(const CannotHold& c) {
  std::string place;
  if (c.list >= 0) place = SettingPlaceName(static_cast<HdrList>(c.list));
  // A later test overrides an earlier one, so a step place wins over an entry, and an entry over a
  // list; a negative index means that part is absent.
  if (c.entry >= 0) place = EntryPlaceName(c.entry);
  if (c.table >= 0) place = StepPlaceName(c.table, c.step);
  const std::string value = std::to_string(c.value);
  switch (c.problem) {
    case HoldProblem::YearOutside:
      return place + ": " + SchYearOutsideText(c.start, static_cast<int>(c.value));
    case HoldProblem::NoSuchTable:
      return place + ": 時間表 " + value + " はありません (1～" + std::to_string(kTableCount) + ")";
    case HoldProblem::NoSuchPattern:
      return place + ": パターン " + value + " はありません (1～" + std::to_string(kPatternCount) + ")";
    case HoldProblem::MidiOnPort1:
      return place + ": 31250(MIDI) はシリアルポート2だけの設定です";
    case HoldProblem::NotInList:
      return place + ": " + value + " は一覧にありません (0～" + std::to_string(c.high) + ")";
  }
  return place;
}

std::string Japanese(const TransferFailure& f) {
  switch (f.kind) {
    case FailureKind::CannotHold: {
      std::string text = kCannotHoldText;
      // The fixed text comes first, then one line for each value the device cannot hold.
      for (const CannotHold& c : f.cannot) text += "\n" + Japanese(c);
      return text;
    }
    case FailureKind::OldFirmware:
      return kBadVersionText;
    case FailureKind::Refused:
    case FailureKind::Unanswered:
    case FailureKind::Malformed:
    case FailureKind::WrongEcho:
      break;
  }
  // The unanswered case changes the wording only in the Command, ReadStart and Version phases; a
  // later phase gives its own failure text whatever the kind.
  const bool unanswered = f.kind == FailureKind::Unanswered;
  switch (f.phase) {
    case TransferPhase::Command:
      return unanswered ? kNoAnswerText : "VARNEKが " + f.command + " を受け付けませんでした";
    case TransferPhase::ReadStart:
      return unanswered ? kNoAnswerText : kReadRefusedText;
    case TransferPhase::Version:
      // A device that is only slow is not told its version is wrong.
      return unanswered ? "VARNEKのバージョンの問い合わせに応答がありません" : kBadVersionText;
    case TransferPhase::Settings:
      return kHdrFailedText;
    case TransferPhase::Schedule:
      return kSchFailedText;
    case TransferPhase::Tables:
      return kTblFailedText;
    case TransferPhase::Patterns:
      return kPtnFailedText;
    case TransferPhase::Send:
      return kCannotHoldText;
  }
  return {};
}

std::string Japanese(TransferStep step) {
  switch (step) {
    case TransferStep::GetSettings:
      return "全般設定取得中...";
    case TransferStep::GetSchedule:
      return "スケジュール取得中...";
    case TransferStep::GetTables:
      return "時間表取得中...";
    case TransferStep::GetPatterns:
      return "パターン取得中...";
    case TransferStep::PutSettings:
      return "全般設定転送中...";
    case TransferStep::PutSchedule:
      return "スケジュール転送中...";
    case TransferStep::PutTables:
      return "時間表転送中...";
    case TransferStep::PutPatterns:
      return "パターン転送中...";
  }
  return {};
}

namespace {

// The first notes, one a line, then how many more.
std::string NoteLines(const DataFileNotes& notes) {
  std::string text;
  // With N notes and a cap K, min(N, K) lines are shown, plus a final line counting the other N−K
  // when N exceeds K.
  for (size_t i = 0; i < notes.size() && i < kNotesShown; ++i) text += "\n" + Japanese(notes[i]);
  if (notes.size() > kNotesShown) text += "\nほか " + std::to_string(notes.size() - kNotesShown) + " 件";
  return text;
}

}  // namespace

std::string Japanese(const std::string& path, const DataFileNotes& notes) {
  std::string text;
  // Notes that an overwrite would lose come first; notes that only inform follow after a blank
  // line. If both groups are empty, the result is an empty text.
  if (const DataFileNotes lost = notes.Lost(true); !lost.empty()) {
    text = "ファイル" + Quoted(path) + "の次の内容は読めませんでした。上書き保存すると失われます。\n" + NoteLines(lost);
  }
  if (const DataFileNotes told = notes.Lost(false); !told.empty()) {
    if (!text.empty()) text += "\n\n";
    text += "ファイル" + Quoted(path) + "はすべて読み込みました。次の点にご注意ください。\n" + NoteLines(told);
  }
  return text;
}

}  // namespace varnel::ui
