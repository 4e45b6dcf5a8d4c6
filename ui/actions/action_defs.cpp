// The window's commands: names, captions, hints, shortcuts, pages, the rule
// an editing page's command runs, and the lists of the menus and the tool bar.

#include <array>
#include <stdexcept>

#include "core/session/schedule_editor.h"
#include "core/session/slot_list_editor.h"
#include "ui/actions/action_ids.h"

namespace varnel::ui {

namespace {

using Key = QKeySequence;
// Marks a definition with no desktop standard key; ActionRegistry then sets only the text
// shortcut, if one is given, and otherwise no shortcut at all.
constexpr Key::StandardKey kNoKey = Key::UnknownKey;

// Both overloads store an editor command by its enum value in ActionDef::rule, so the one int
// field holds either a schedule command or a slot-list command. The pages the definition names
// tell a reader which enum to turn it back into.
constexpr int Rule(SchedCommand c) { return static_cast<int>(c); }
constexpr int Rule(SlotCommand c) { return static_cast<int>(c); }

// The desktop's standard keys for open, save, save as, quit, undo, redo, copy
// and paste, where the program's design gives none, and the usual keys where
// the desktop names none for a command; Ctrl+Y redoes as well.
std::array<ActionDef, kActCount> BuildDefs() {
  using C = SlotCommand;
  // The order here need not follow Act, because each entry is placed by its own id below. Table
  // and pattern copy and paste both use Ctrl+C and Ctrl+V. Their page masks differ, so ShowPage
  // never shows both pairs at once.
  const ActionDef list[] = {
      {Act::Open, "OpenAction", "開く(&O)", "データファイルを開く", Key::Open, "Ctrl+O", kAllPages, kNoRule},
      {Act::Save, "SaveAction", "保存(&S)", "データをファイルに保存", Key::Save, "Ctrl+S", kAllPages, kNoRule},
      {Act::SaveAs, "SaveAsAction", "名前を付けて保存(&A)", "データに名前を付けて保存", Key::SaveAs, "Ctrl+Shift+S", kAllPages, kNoRule},
      {Act::SaveCfg, "SaveCfgAction", "全般設定の保存", "", kNoKey, "", kSetupPage, kNoRule},
      {Act::LoadCfg, "LoadCfgAction", "全般設定の読込", "", kNoKey, "", kSetupPage, kNoRule},
      {Act::Exit, "ExitAction", "終了(&X)", "プログラムの終了", Key::Quit, "Ctrl+Q", kAllPages, kNoRule},
      {Act::Undo, "UndoAction", "元に戻す(&Z)", "", Key::Undo, "Ctrl+Z", kAllPages, kNoRule},
      {Act::Redo, "RedoAction", "やり直し(&Y)", "", Key::Redo, "Ctrl+Y;Ctrl+Shift+Z", kAllPages, kNoRule},
      {Act::InsSchItem, "InsSchItemAction", "項目を挿入(&I)", "", kNoKey, "", kSchedulePage, Rule(SchedCommand::Insert)},
      {Act::DelSchItem, "DelSchItemAction", "項目を削除(&D)", "", kNoKey, "", kSchedulePage, Rule(SchedCommand::Delete)},
      {Act::DelAllSchItem, "DelAllSchItemAction", "全ての項目を削除(&A)", "", kNoKey, "", kSchedulePage,
       Rule(SchedCommand::DeleteAll)},
      {Act::UpSchItem, "UpSchItemAction", "項目を一つ上へ(&U)", "", kNoKey, "Ctrl+Up", kSchedulePage, Rule(SchedCommand::Up)},
      {Act::DownSchItem, "DownSchItemAction", "項目を一つ下へ(&N)", "", kNoKey, "Ctrl+Down", kSchedulePage,
       Rule(SchedCommand::Down)},
      {Act::SortSchItem, "SortSchItemAction", "ソート(&S)", "", kNoKey, "", kSchedulePage, Rule(SchedCommand::Sort)},
      {Act::CopyTblStep, "CopyTblStepAction", "ステップをコピー(&C)", "", Key::Copy, "Ctrl+C", kTablePage, Rule(C::Copy)},
      {Act::PasteTblStep, "PasteTblStepAction", "ステップを貼り付け(&P)", "", Key::Paste, "Ctrl+V", kTablePage, Rule(C::Paste)},
      {Act::DelTblStep, "DelTblStepAction", "ステップ削除(&D)", "", kNoKey, "", kTablePage, Rule(C::Delete)},
      {Act::DelAllTblStep, "DelAllTblStepAction", "全ステップ削除(&A)", "", kNoKey, "", kTablePage, Rule(C::DeleteAll)},
      {Act::ClrAllTbl, "ClrAllTblAction", "全ての時間表をクリア", "", kNoKey, "", kTablePage, Rule(C::ClearAll)},
      {Act::SortTbl, "SortTblAction", "ソート(&S)", "", kNoKey, "", kTablePage, Rule(C::Sort)},
      {Act::ShiftTblTime, "ShiftTblTimeAction", "タイムのシフト(&T)...", "", kNoKey, "", kTablePage, Rule(C::Shift)},
      {Act::CopyFromTable, "CopyFromTableAction", "他の時間表からコピー", "", kNoKey, "", kTablePage, Rule(C::CopyFrom)},
      {Act::CopyPtnRec, "CopyPtnRecAction", "ステップをコピー(&C)", "", Key::Copy, "Ctrl+C", kPatternPage, Rule(C::Copy)},
      {Act::PastePtnRec, "PastePtnRecAction", "ステップを貼り付け(&P)", "", Key::Paste, "Ctrl+V", kPatternPage, Rule(C::Paste)},
      {Act::DelPtnRec, "DelPtnRecAction", "ステップ削除(&D)", "", kNoKey, "", kPatternPage, Rule(C::Delete)},
      {Act::DelAllPtnRec, "DelAllPtnRecAction", "全ステップ削除(&A)", "", kNoKey, "", kPatternPage, Rule(C::DeleteAll)},
      {Act::ClrAllPtn, "ClrAllPtnAction", "全てのパターンをクリア", "", kNoKey, "", kPatternPage, Rule(C::ClearAll)},
      {Act::SortPtn, "SortPtnAction", "ソート(&S)", "", kNoKey, "", kPatternPage, Rule(C::Sort)},
      {Act::ShiftPtnTime, "ShiftPtnTimeAction", "タイムのシフト(&T)...", "", kNoKey, "", kPatternPage, Rule(C::Shift)},
      {Act::CopyFromPtn, "CopyFromPtnAction", "他のパターンからコピー", "", kNoKey, "", kPatternPage, Rule(C::CopyFrom)},
      {Act::InpPtnPrm, "InpPtnPrmAction", "シリアル送出パラメータ入力", "", kNoKey, "", kPatternPage, Rule(C::ParamInput)},
      {Act::Connect, "ConnectAction", "接続(&C)", "VARNEKにリモート接続", kNoKey, "", kAllPages, kNoRule},
      {Act::DisConnect, "DisConnectAction", "切断(&D)", "VARNEKから切断", kNoKey, "", kAllPages, kNoRule},
      {Act::GetAllInfo, "GetAllInfoAction", "データ受信(&R)", "VARNEKからデータを受信", kNoKey, "", kAllPages, kNoRule},
      {Act::PutAllInfo, "PutAllInfoAction", "データ転送(&T)", "VARNEKへデータを転送", kNoKey, "", kAllPages, kNoRule},
      {Act::Compare, "CompareAction", "照合...", "VARNEKと編集中のデータを照合", kNoKey, "", kAllPages, kNoRule},
      {Act::Restore, "RestoreAction", "バックアップから復元...", "VARNEKへバックアップを送信して元に戻す", kNoKey, "",
       kAllPages, kNoRule},
      {Act::LastExe, "LastExeAction", "前実行(&L)", "", kNoKey, "", kAllPages, kNoRule},
      {Act::SetTime, "SetTimeAction", "PCの時計に合わせる(&A)", "PCの時計に合わせる", kNoKey, "", kAllPages, kNoRule},
      {Act::InpTime, "InpTimeAction", "指定した時刻に合わせる(&I)...", "", kNoKey, "", kAllPages, kNoRule},
      // The pattern page's test run is the link's command.
      {Act::ExePtnRec, "ExePtnRecAction", "テスト実行", "", kNoKey, "", kPatternPage, kNoRule},
      {Act::TxStr, "TxStrAction", "送出", "", kNoKey, "", kAllPages, kNoRule},
      {Act::CopyLog, "CopyLogAction", "クリップボードにコピー(&C)", "", kNoKey, "", kLogPage, kNoRule},
      {Act::ClrLog, "ClrLogAction", "ログ消去(&D)", "", kNoKey, "", kLogPage, kNoRule},
      {Act::ClrHistory, "ClrHistoryAction", "送信履歴を消去", "", kNoKey, "", kLogPage, kNoRule},
      {Act::ChkDupl, "ChkDuplAction", "スケジュールの重複チェック...", "", kNoKey, "", kSchedulePage, kNoRule},
      {Act::ChkNoEx, "ChkNoExAction", "実行されないパターン・ステップを検索...", "", kNoKey, "", kTablePage, kNoRule},
      {Act::ViewSunList, "ViewSunListAction", "日出・日没リストを表示", "", kNoKey, "", kAllPages, kNoRule},
      {Act::RunSheet, "RunSheetAction", "1日の実行表...", "", kNoKey, "", kAllPages, kNoRule},
      {Act::YearCalendar, "YearCalendarAction", "年間カレンダー...", "", kNoKey, "", kAllPages, kNoRule},
      {Act::YearCheck, "YearCheckAction", "年間チェック...", "", kNoKey, "", kAllPages, kNoRule},
      {Act::Option, "OptionItem", "オプション設定(&O)", "", kNoKey, "", kAllPages, kNoRule},
      {Act::Help, "HelpAction", "ヘルプの目次(&C)", "", kNoKey, "", kAllPages, kNoRule},
      {Act::About, "AboutItem", "バージョン情報(&A)", "", kNoKey, "", kAllPages, kNoRule},
      {Act::Web, "QLBWebItem", "QLBのWebサイトへ(&W)", "", kNoKey, "", kAllPages, kNoRule},
      {Act::PutHdrInfo, "PutHdrInfoAction", "適用", "", kNoKey, "", kAllPages, kNoRule},
  };
  // Both arrays start value-initialised, with every seen flag false. A second entry with the same
  // id overwrites the first, so the later one wins.
  std::array<ActionDef, kActCount> defs{};
  std::array<bool, kActCount> seen{};
  for (const ActionDef& d : list) {
    // Indexing by the id's integer value lets ActionDefOf find a definition in constant time,
    // whatever order the list is in.
    defs[static_cast<int>(d.id)] = d;
    seen[static_cast<int>(d.id)] = true;
  }
  // An Act with no entry leaves its flag false, and the whole build throws. A new Act added
  // without a definition therefore fails on the first lookup, instead of producing an action with
  // a null name and caption.
  for (bool s : seen) {
    if (!s) throw std::logic_error("a command has no definition in action_defs.cpp");
  }
  return defs;
}

}  // namespace

// The table is a function-local static, built once on the first call. If BuildDefs throws, the
// exception leaves that call, and under C++ rules the next call tries the build again.
const ActionDef& ActionDefOf(Act a) {
  static const std::array<ActionDef, kActCount> defs = BuildDefs();
  return defs[static_cast<int>(a)];
}

// Collects every command that both runs an editor rule and is shown on the page. The results come
// in Act order, since the loop walks the ids from 0 up. A page's bit is 1 shifted by its enum
// value, which matches the PageSet masks. Undo is on all pages but has kNoRule, so it is never
// returned. CopyTblStep is returned only for the table page.
std::vector<const ActionDef*> PageCommands(Page page) {
  const unsigned bit = 1u << static_cast<int>(page);
  std::vector<const ActionDef*> out;
  for (int i = 0; i < kActCount; ++i) {
    const ActionDef& d = ActionDefOf(static_cast<Act>(i));
    // The pointers point into the static table, so they stay valid for as long as the program
    // runs.
    if (d.rule != kNoRule && (d.pages & bit)) out.push_back(&d);
  }
  return out;
}

// Each list is a function-local static, built once. An empty {} entry is nullopt, and Fill turns
// it into a separator.
const MenuList& FileMenu() {
  static const MenuList m{Act::Open, Act::Save, Act::SaveAs, {}, Act::SaveCfg, Act::LoadCfg, {}, Act::Exit};
  return m;
}

// Each page's commands are shown only on their page, so the menu shows the
// current page's commands between undo and redo and the log's.
const MenuList& EditMenu() {
  // Every page's editing commands are listed here together. ShowPage hides those whose page mask
  // lacks the current page. On the log page, for example, only Undo, Redo, CopyLog, ClrLog and
  // ClrHistory stay visible. On the pattern page, InpPtnPrm shows right after the pattern group,
  // because CopyLog before it is hidden.
  static const MenuList m{Act::Undo,      Act::Redo,        {},          Act::InsSchItem, {},
                          Act::DelSchItem, Act::DelAllSchItem, {},        Act::UpSchItem,  Act::DownSchItem,
                          Act::SortSchItem, {},
                          // the time table page: the pop-up menu's order, clearing all after deleting all
                          Act::CopyTblStep, Act::PasteTblStep, {}, Act::DelTblStep, Act::DelAllTblStep,
                          Act::ClrAllTbl, {}, Act::SortTbl, Act::ShiftTblTime, {}, Act::CopyFromTable, {},
                          // the pattern page: the pop-up menu's order, clearing all after deleting all;
                          // its parameter input stands after the log's copy
                          Act::CopyPtnRec, Act::PastePtnRec, {}, Act::DelPtnRec, Act::DelAllPtnRec, Act::ClrAllPtn, {},
                          Act::SortPtn, Act::ShiftPtnTime, {}, Act::CopyFromPtn, {},
                          Act::CopyLog, Act::InpPtnPrm, {},            Act::ClrLog,
                          Act::ClrHistory};
  return m;
}

// This follows the table group of EditMenu, minus ClrAllTbl. Of these lists, only EditMenu holds
// the command that clears all tables.
const MenuList& TablePopupMenu() {
  static const MenuList m{Act::CopyTblStep, Act::PasteTblStep, {}, Act::DelTblStep,    Act::DelAllTblStep, {},
                          Act::SortTbl,     Act::ShiftTblTime, {}, Act::CopyFromTable};
  return m;
}

// "テスト実行" has its button on the page, not a place in the menu.
const MenuList& PatternPopupMenu() {
  // This leaves out ClrAllPtn and the test run. It adds the parameter input at the end, after a
  // separator.
  static const MenuList m{Act::CopyPtnRec, Act::PastePtnRec, {}, Act::DelPtnRec,   Act::DelAllPtnRec, {},
                          Act::SortPtn,    Act::ShiftPtnTime, {}, Act::CopyFromPtn, {},                Act::InpPtnPrm};
  return m;
}

// Neither the pattern test run nor TxStr appears in this list, even though Act groups the test run
// with the remote commands.
const MenuList& RemoteMenu() {
  static const MenuList m{Act::Connect, Act::DisConnect, {}, Act::GetAllInfo, Act::PutAllInfo, Act::Compare,
                          Act::Restore, {},              Act::LastExe, {},  Act::SetTime, Act::InpTime};
  return m;
}

// ChkDupl is defined for the schedule page and ChkNoEx for the table page. ShowPage therefore
// shows each of them only on that page, while the other tools show on every page.
const MenuList& ToolsMenu() {
  static const MenuList m{Act::ChkDupl,  Act::ChkNoEx,      Act::ViewSunList, {},
                          Act::RunSheet, Act::YearCalendar, Act::YearCheck};
  return m;
}

const MenuList& SettingsMenu() {
  static const MenuList m{Act::Option};
  return m;
}

// PutHdrInfo, TxStr and ExePtnRec appear in none of these lists.
const MenuList& HelpMenu() {
  static const MenuList m{Act::Help, {}, Act::About, Act::Web};
  return m;
}

// The tool bar is filled with the same QAction objects as the menus. Hiding, disabling or
// connecting a command therefore acts on both places at once.
const MenuList& ToolBar() {
  static const MenuList m{Act::Open,       Act::Save, Act::SaveAs, {},          Act::Exit, {},
                          Act::Connect,    Act::DisConnect, {},   Act::GetAllInfo, Act::PutAllInfo, {},
                          Act::SetTime};
  return m;
}

// This has the same commands and order as the schedule group of EditMenu.
const MenuList& SchedPopupMenu() {
  static const MenuList m{Act::InsSchItem, {}, Act::DelSchItem, Act::DelAllSchItem, {},
                          Act::UpSchItem,  Act::DownSchItem, Act::SortSchItem};
  return m;
}

}  // namespace varnel::ui
