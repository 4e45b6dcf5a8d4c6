/*
 * Builds the Japanese texts the window shows for a send: the parts a send transfers, the result
 * line after it, what the device holds after a send that ended badly, the failure message with the
 * backup's path, the plan's lines and summary, a one-line command's acceptance and a line of the
 * restore list. The private helpers name runs, line kinds, fields and values. PlanLines hands
 * kPlanWords to PlanLine, so each difference is worded through FieldName and PlanValue. Lists are
 * joined with "、" and number runs with "～".
 */
#include "ui/link/send_words.h"

#include <bitset>
#include <cstdio>

#include "core/calendar/area_table.h"
#include "core/data/hdr_selections.h"
#include "core/session/grid_cells.h"
#include "core/session/grid_columns.h"
#include "core/session/plan_line.h"
#include "ui/messages.h"

namespace varnel::ui {
namespace {

// A run of one number is told alone: Range(3, 3) gives "3", Range(1, 4) gives "1～4".
std::string Range(int first, int last) {
  return first == last ? std::to_string(first) : std::to_string(first) + "～" + std::to_string(last);
}

// "1～4、7" from the marked numbers (counted from 0).
template <std::size_t N>
std::string NumberList(const std::bitset<N>& marked) {
  std::string text;
  // Each run from NumberRuns becomes one Range, with "、" put only between runs, so the text never
  // starts with the separator.
  for (const auto& [first, last] : NumberRuns(marked)) text += (text.empty() ? "" : "、") + Range(first, last);
  return text;
}

// The general settings and the schedule are single parts and carry no numbers; tables and patterns
// carry their run, as "時間表1～4".
std::string RunName(const HeldRun& run) {
  switch (run.kind) {
    case PartKind::Hdr:
      return "全般設定";
    case PartKind::Schedule:
      return "スケジュール";
    case PartKind::Table:
      return "時間表" + Range(run.first, run.last);
    case PartKind::Pattern:
      return "パターン" + Range(run.first, run.last);
  }
  return {};
}

// The general settings have no lines, so their word is empty.
const char* LineName(PartKind kind) {
  switch (kind) {
    case PartKind::Hdr:
      return "";
    case PartKind::Schedule:
      return "項目";
    case PartKind::Table:
      return "ステップ";
    case PartKind::Pattern:
      return "レコード";
  }
  return "";
}

// The name a changed field is told with: the grid's heading of its column,
// none where the value names itself ("時間表3", "曜日月火", "日入 +", a
// setting named by its item).
std::string FieldName(DiffField field) {
  switch (field) {
    case DiffField::Start:
      return SchedHeading(kSchColStart);
    case DiffField::End:
      return SchedHeading(kSchColEnd);
    case DiffField::Time:
      return TableHeading(kTblColTime);
    case DiffField::Params:
      return PatternHeading(kPtnColParam);
    default:
      return {};
  }
}

// A value as the plan tells it: a general setting by its item ("EVEN",
// "大阪"), everything else in the comparison's notation.
std::string PlanValue(const DeviceDifference& d, DiffField field, const DiffValue& v) {
  // A general setting's stored number is an index into its list of items. An area is looked up in
  // AreaTable only when the index lies in 0..kAreaCount-1; any other setting is looked up through
  // HdrListItem.
  if (field == DiffField::Setting) {
    const int index = static_cast<int>(v.number);
    std::string item;
    if (d.slot == kArea) {
      if (index >= 0 && index < kAreaCount) item = AreaTable[index].Name;
    } else {
      item = HdrListItem(static_cast<HdrList>(d.slot), index);
    }
    // No item name was found, so the value falls back to the comparison's own notation.
    if (!item.empty()) return item;
  }
  return kDiffNotation.value(d, field, v);
}
// Keeps the comparison's item and none wording and swaps in PlanValue, so that settings are told
// by name.
constexpr DiffWords kPlanDiffWords = {kDiffNotation.item, PlanValue, kDiffNotation.none};

// "追加 時間表1 ステップ4: 時刻 09:00:00 パターン2", "削除 スケジュール5: ...",
// "変更 時間表1 ステップ3: タイム 08:30:00 → 08:31:00", "変更 全般設定 地域: 東京 → 大阪".
constexpr PlanWords kPlanWords = {"追加", "削除", "変更", " → ", "、", FieldName, &kPlanDiffWords};

std::string EndText(SendEnd end) {
  switch (end) {
    case SendEnd::Done:
      return "転送しました";
    case SendEnd::Refused:
      return "VARNEKが転送の一部を受け付けませんでした";
    case SendEnd::Unanswered:
      return "VARNEKが応答しなくなったため、転送が途中で終わりました";
    case SendEnd::Interrupted:
      return "転送を中断しました";
  }
  return {};
}

}  // namespace

std::string SentPartsText(const SendPlan& plan) {
  // The schedule is always listed. The general settings come before it only when the plan sends
  // them.
  std::string text = plan.parts.settings ? "全般設定、スケジュール" : "スケジュール";
  if (plan.parts.tables.any()) text += "、時間表" + NumberList(plan.parts.tables);
  if (plan.parts.patterns.any()) text += "、パターン" + NumberList(plan.parts.patterns);
  return text;
}

std::string SendResultText(const SendReport& report) {
  switch (report.result) {
    case CheckedSendResult::NothingToSend:
      return "VARNEKのデータと同じため、送信しませんでした";
    case CheckedSendResult::Declined:
      return "送信を取りやめました";
    case CheckedSendResult::Refused:
      return kCannotHoldText;
    case CheckedSendResult::Stopped:
      return "バックアップに失敗したため、送信しませんでした";
    case CheckedSendResult::SendFailed:
      return EndText(report.outcome.end);
    case CheckedSendResult::Sent:
    case CheckedSendResult::VerifyFailed:
      break;
  }
  std::string text = "送信しました: " + SentPartsText(report.plan);
  // A send that was not verified ends after the parts. A failed verification without a read-back
  // says the read failed; otherwise it counts the differences, as "2箇所の相違".
  if (report.result == CheckedSendResult::Sent && !report.verified) return text;
  if (!report.verified) return text + " / 照合: 読み出しに失敗";
  return text + " / 照合: " +
         (report.differences.empty() ? std::string("一致") : std::to_string(report.differences.size()) + "箇所の相違");
}

std::string HeldText(const SendOutcome& outcome) {
  const std::vector<HeldRun> runs = ChangedParts(outcome);
  // No part changed, so the device holds what it held before.
  if (runs.empty()) return "以前のまま";
  std::string whole, partly;
  for (const HeldRun& run : runs) {
    // Parts that are wholly new are grouped in one clause. Partly written parts each tell their
    // last new line, for example table 5 with 3 lines gives "時間表5はステップ3まで新しいもの".
    if (run.held == PartHeld::New) {
      whole += (whole.empty() ? "" : "、") + RunName(run);
    } else {
      partly += (partly.empty() ? "" : "、") + RunName(run) + "は" + LineName(run.kind) + std::to_string(run.lines) +
                "まで新しいもの";
    }
  }
  std::string text;
  if (!whole.empty()) text = whole + "は新しいもの";
  if (!partly.empty()) text += (text.empty() ? "" : "、") + partly;
  return text + "。それ以外は以前のまま";
}

std::string SendFailedMessage(const SendReport& report) {
  std::string text = EndText(report.outcome.end) + "。\nVARNEKのデータ: " + HeldText(report.outcome) + "。";
  // Without a backup there is nothing to restore, so the restore hint is left out.
  if (report.backup_path.empty()) return text + "\nバックアップはありません。";
  return text + "\n送信前のデータのバックアップ: " + report.backup_path + "\n" + kRestoreHintText;
}

std::vector<std::string> PlanLines(const SendPlan& plan) {
  std::vector<std::string> lines;
  for (const DeviceDifference& d : plan.changes) lines.push_back(PlanLine(d, kPlanWords));
  return lines;
}

std::string PlanSummary(const SendPlan& plan) {
  // Contents that were not read are told first, before a count of changes could wrongly read as
  // zero.
  if (!plan.known) return "VARNEKのデータを読んでいないため、変更点は分かりません";
  if (plan.changes.empty()) return "変更点はありません";
  return std::to_string(plan.changes.size()) + "箇所が変わります";
}

std::string LineTakenText(const std::string& what, bool taken) {
  return what + (taken ? ": VARNEKが受け付けました" : ": VARNEKが受け付けませんでした");
}

std::string BackupLine(const BackupInfo& b) {
  char when[64];
  std::snprintf(when, sizeof when, "%04d/%02d/%02d %02d:%02d:%02d", b.year, b.month, b.day, b.hour, b.minute,
                b.second);
  // A negative entry count marks a backup whose contents could not be read; only its date and time
  // are shown.
  if (b.entries < 0) return std::string(when) + "  (読めません)";
  return std::string(when) + "  スケジュール" + std::to_string(b.entries) + "件 ステップ" + std::to_string(b.steps) +
         " レコード" + std::to_string(b.records) + (b.cfg_path.empty() ? "  (全般設定なし)" : "");
}

}  // namespace varnel::ui
