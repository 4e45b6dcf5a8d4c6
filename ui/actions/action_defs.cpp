// The window's commands: names, captions, hints, shortcuts, pages, and the
// lists of the menus and the tool bar.

#include <array>
#include <stdexcept>

#include "core/session/pattern_editor.h"
#include "core/session/schedule_editor.h"
#include "core/session/table_editor.h"
#include "ui/actions/action_ids.h"

namespace varnel::ui {

namespace {

ActionDef FromSched(Act id, SchedCommand c) {
  const CommandDef& d = SchedCommandDefOf(c);
  return {id, d.name, d.caption, "", d.shortcut, kSchedulePage};
}

// The time table page's commands, in the order of TableCommand.
constexpr Act kTableActs[] = {Act::CopyTblStep, Act::PasteTblStep, Act::DelTblStep,   Act::DelAllTblStep,
                              Act::ClrAllTbl,   Act::SortTbl,      Act::ShiftTblTime, Act::CopyFromTable};

ActionDef FromTable(TableCommand c) {
  const CommandDef& d = TableCommandDefOf(c);
  return {kTableActs[static_cast<int>(c)], d.name, d.caption, "", d.shortcut, kTablePage};
}

// The pattern page's commands, in the order of PatternCommand (the test run
// last: it is a remote command with its own button).
constexpr Act kPatternActs[] = {Act::CopyPtnRec,   Act::PastePtnRec, Act::DelPtnRec,   Act::DelAllPtnRec,
                                Act::ClrAllPtn,    Act::SortPtn,     Act::ShiftPtnTime, Act::CopyFromPtn,
                                Act::InpPtnPrm,    Act::ExePtnRec};

ActionDef FromPattern(PatternCommand c) {
  const CommandDef& d = PatternCommandDefOf(c);
  return {kPatternActs[static_cast<int>(c)], d.name, d.caption, "", d.shortcut, kPatternPage};
}

// Standard shortcuts where the program's design gives none: Ctrl+O, Ctrl+S,
// Ctrl+Shift+S and Ctrl+Q, and the usual undo and redo keys.
std::array<ActionDef, kActCount> BuildDefs() {
  const ActionDef list[] = {
      {Act::Open, "OpenAction", "開く(&O)", "データファイルを開く", "Ctrl+O", kAllPages},
      {Act::Save, "SaveAction", "保存(&S)", "データをファイルに保存", "Ctrl+S", kAllPages},
      {Act::SaveAs, "SaveAsAction", "名前を付けて保存(&A)", "データに名前を付けて保存", "Ctrl+Shift+S", kAllPages},
      {Act::SaveCfg, "SaveCfgAction", "全般設定の保存", "", "", kSetupPage},
      {Act::LoadCfg, "LoadCfgAction", "全般設定の読込", "", "", kSetupPage},
      {Act::Exit, "ExitAction", "終了(&X)", "プログラムの終了", "Ctrl+Q", kAllPages},
      {Act::Undo, "UndoAction", "元に戻す(&Z)", "", "Ctrl+Z", kAllPages},
      {Act::Redo, "RedoAction", "やり直し(&Y)", "", "Ctrl+Y;Ctrl+Shift+Z", kAllPages},
      FromSched(Act::InsSchItem, SchedCommand::Insert),
      FromSched(Act::DelSchItem, SchedCommand::Delete),
      FromSched(Act::DelAllSchItem, SchedCommand::DeleteAll),
      FromSched(Act::UpSchItem, SchedCommand::Up),
      FromSched(Act::DownSchItem, SchedCommand::Down),
      FromSched(Act::SortSchItem, SchedCommand::Sort),
      FromTable(TableCommand::Copy),
      FromTable(TableCommand::Paste),
      FromTable(TableCommand::Delete),
      FromTable(TableCommand::DeleteAll),
      FromTable(TableCommand::ClearAll),
      FromTable(TableCommand::Sort),
      FromTable(TableCommand::Shift),
      FromTable(TableCommand::CopyFrom),
      FromPattern(PatternCommand::Copy),
      FromPattern(PatternCommand::Paste),
      FromPattern(PatternCommand::Delete),
      FromPattern(PatternCommand::DeleteAll),
      FromPattern(PatternCommand::ClearAll),
      FromPattern(PatternCommand::Sort),
      FromPattern(PatternCommand::Shift),
      FromPattern(PatternCommand::CopyFrom),
      FromPattern(PatternCommand::ParamInput),
      {Act::Connect, "ConnectAction", "接続(&C)", "VARNEKにリモート接続", "", kAllPages},
      {Act::DisConnect, "DisConnectAction", "切断(&D)", "VARNEKから切断", "", kAllPages},
      {Act::GetAllInfo, "GetAllInfoAction", "データ受信(&R)", "VARNEKからデータを受信", "", kAllPages},
      {Act::PutAllInfo, "PutAllInfoAction", "データ転送(&T)", "VARNEKへデータを転送", "", kAllPages},
      {Act::Compare, "CompareAction", "照合...", "VARNEKと編集中のデータを照合", "", kAllPages},
      {Act::Restore, "RestoreAction", "バックアップから復元...", "VARNEKへバックアップを送信して元に戻す", "",
       kAllPages},
      {Act::LastExe, "LastExeAction", "前実行(&L)", "", "", kAllPages},
      {Act::SetTime, "SetTimeAction", "PCの時計に合わせる(&A)", "PCの時計に合わせる", "", kAllPages},
      {Act::InpTime, "InpTimeAction", "指定した時刻に合わせる(&I)...", "", "", kAllPages},
      FromPattern(PatternCommand::TestRun),
      {Act::TxStr, "TxStrAction", "送出", "", "", kAllPages},
      {Act::CopyLog, "CopyLogAction", "クリップボードにコピー(&C)", "", "", kLogPage},
      {Act::ClrLog, "ClrLogAction", "ログ消去(&D)", "", "", kLogPage},
      {Act::ClrHistory, "ClrHistoryAction", "送信履歴を消去", "", "", kLogPage},
      {Act::ChkDupl, "ChkDuplAction", "スケジュールの重複チェック...", "", "", kSchedulePage},
      {Act::ChkNoEx, "ChkNoExAction", "実行されないパターン・ステップを検索...", "", "", kTablePage},
      {Act::ViewSunList, "ViewSunListAction", "日出・日没リストを表示", "", "", kAllPages},
      {Act::RunSheet, "RunSheetAction", "1日の実行表...", "", "", kAllPages},
      {Act::YearCalendar, "YearCalendarAction", "年間カレンダー...", "", "", kAllPages},
      {Act::YearCheck, "YearCheckAction", "年間チェック...", "", "", kAllPages},
      {Act::Option, "OptionItem", "オプション設定(&O)", "", "", kAllPages},
      {Act::Help, "HelpAction", "ヘルプの目次(&C)", "", "", kAllPages},
      {Act::About, "AboutItem", "バージョン情報(&A)", "", "", kAllPages},
      {Act::Web, "QLBWebItem", "QLBのWebサイトへ(&W)", "", "", kAllPages},
      {Act::PutHdrInfo, "PutHdrInfoAction", "適用", "", "", kAllPages},
  };
  std::array<ActionDef, kActCount> defs{};
  std::array<bool, kActCount> seen{};
  for (const ActionDef& d : list) {
    defs[static_cast<int>(d.id)] = d;
    seen[static_cast<int>(d.id)] = true;
  }
  for (bool s : seen) {
    if (!s) throw std::logic_error("a command has no definition in action_defs.cpp");
  }
  return defs;
}

}  // namespace

const ActionDef& ActionDefOf(Act a) {
  static const std::array<ActionDef, kActCount> defs = BuildDefs();
  return defs[static_cast<int>(a)];
}

const MenuList& FileMenu() {
  static const MenuList m{Act::Open, Act::Save, Act::SaveAs, {}, Act::SaveCfg, Act::LoadCfg, {}, Act::Exit};
  return m;
}

// Each page's commands are shown only on their page, so the menu shows the
// current page's commands between undo and redo and the log's.
const MenuList& EditMenu() {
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

const MenuList& TablePopupMenu() {
  static const MenuList m = [] {
    MenuList list;
    for (const TableCommandItem& item : TableMenuOrder()) {
      if (item.command) {
        list.push_back(kTableActs[static_cast<int>(*item.command)]);
      } else {
        list.push_back(std::nullopt);
      }
    }
    return list;
  }();
  return m;
}

const MenuList& PatternPopupMenu() {
  static const MenuList m = [] {
    MenuList list;
    for (const PatternCommandItem& item : PatternMenuOrder()) {
      if (item.command) {
        list.push_back(kPatternActs[static_cast<int>(*item.command)]);
      } else {
        list.push_back(std::nullopt);
      }
    }
    return list;
  }();
  return m;
}

const MenuList& RemoteMenu() {
  static const MenuList m{Act::Connect, Act::DisConnect, {}, Act::GetAllInfo, Act::PutAllInfo, Act::Compare,
                          Act::Restore, {},              Act::LastExe, {},  Act::SetTime, Act::InpTime};
  return m;
}

const MenuList& ToolsMenu() {
  static const MenuList m{Act::ChkDupl,  Act::ChkNoEx,      Act::ViewSunList, {},
                          Act::RunSheet, Act::YearCalendar, Act::YearCheck};
  return m;
}

const MenuList& SettingsMenu() {
  static const MenuList m{Act::Option};
  return m;
}

const MenuList& HelpMenu() {
  static const MenuList m{Act::Help, {}, Act::About, Act::Web};
  return m;
}

const MenuList& ToolBar() {
  static const MenuList m{Act::Open,       Act::Save, Act::SaveAs, {},          Act::Exit, {},
                          Act::Connect,    Act::DisConnect, {},   Act::GetAllInfo, Act::PutAllInfo, {},
                          Act::SetTime};
  return m;
}

const MenuList& SchedPopupMenu() {
  static const MenuList m = [] {
    const Act acts[] = {Act::InsSchItem, Act::DelSchItem, Act::DelAllSchItem,
                        Act::UpSchItem,  Act::DownSchItem, Act::SortSchItem};
    MenuList list;
    for (const SchedCommandItem& item : SchedMenuOrder()) {
      if (item.command) {
        list.push_back(acts[static_cast<int>(*item.command)]);
      } else {
        list.push_back(std::nullopt);
      }
    }
    return list;
  }();
  return m;
}

}  // namespace varnel::ui
