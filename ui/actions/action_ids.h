#pragma once
// Every command of the main window by identity. The menus, the tool bar, the
// pop-up menus and the buttons share one QAction per command, built once by
// the ActionRegistry from the definitions in action_defs.cpp; code reaches an
// action as actions[Act::Save], never by its object name.
//
// Adding a command: add its Act below (in its group), its one definition in
// action_defs.cpp (name, caption, hint, shortcut, the pages it belongs to and,
// for an editing page's command, the rule of the page's editor it runs) and
// its place in a menu list there. A page command is then connected and
// enabled by its page (GridPage) from that definition; any other command is
// connected where its handler lives, which also sets its enabling.

#include <QKeySequence>
#include <optional>
#include <vector>

#include "core/session/page_rules.h"

namespace varnel::ui {

enum class Act : int {
  // ファイル(&F)
  Open,
  Save,
  SaveAs,
  SaveCfg,
  LoadCfg,
  Exit,
  // 編集(&E): undo and redo stand first, for every page's changes
  Undo,
  Redo,
  // the schedule page
  InsSchItem,
  DelSchItem,
  DelAllSchItem,
  UpSchItem,
  DownSchItem,
  SortSchItem,
  // the time table page
  CopyTblStep,
  PasteTblStep,
  DelTblStep,
  DelAllTblStep,
  ClrAllTbl,
  SortTbl,
  ShiftTblTime,
  CopyFromTable,
  // the pattern page (its test run stands with the remote commands)
  CopyPtnRec,
  PastePtnRec,
  DelPtnRec,
  DelAllPtnRec,
  ClrAllPtn,
  SortPtn,
  ShiftPtnTime,
  CopyFromPtn,
  InpPtnPrm,
  // リモート(&R) and the pattern page's test run
  Connect,
  DisConnect,
  GetAllInfo,
  PutAllInfo,
  Compare,
  Restore,
  LastExe,
  SetTime,
  InpTime,
  ExePtnRec,
  // the communication log page
  TxStr,
  CopyLog,
  ClrLog,
  ClrHistory,
  // ツール(&T)
  ChkDupl,
  ChkNoEx,
  ViewSunList,
  RunSheet,
  YearCalendar,
  YearCheck,
  // 設定(&O), ヘルプ(&H), the general settings page
  Option,
  Help,
  About,
  Web,
  PutHdrInfo,
  Count,
};

inline constexpr int kActCount = static_cast<int>(Act::Count);

// The pages on which a command is shown; a command of another page is hidden.
enum PageSet : unsigned {
  kAllPages = 0x1F,
  kSchedulePage = 1u << static_cast<int>(Page::Schedule),
  kTablePage = 1u << static_cast<int>(Page::Table),
  kPatternPage = 1u << static_cast<int>(Page::Pattern),
  kSetupPage = 1u << static_cast<int>(Page::Setup),
  kLogPage = 1u << static_cast<int>(Page::Log),
};

// No rule: the command is not an editing page's.
inline constexpr int kNoRule = -1;

struct ActionDef {
  Act id;
  const char* name;      // object name, as the program's design names the command
  const char* caption;   // with its mnemonic
  const char* hint;      // tool tip and status tip, empty for none
  // The desktop's standard keys for the command, then key sequences in
  // portable text (";" between two); neither for none.
  QKeySequence::StandardKey standard;
  const char* shortcut;
  unsigned pages;        // PageSet
  // For an editing page's command, the rule its editor runs (a SchedCommand
  // or a SlotCommand by value); kNoRule for the others.
  int rule;
};

// The commands of a page that run a rule of its editor, in the order of
// their definitions.
std::vector<const ActionDef*> PageCommands(Page page);

// The definition of each command, indexed by Act.
const ActionDef& ActionDefOf(Act a);

// A menu or tool bar as a list; nullopt stands for a separator.
using MenuList = std::vector<std::optional<Act>>;
const MenuList& FileMenu();
const MenuList& EditMenu();
const MenuList& RemoteMenu();
const MenuList& ToolsMenu();
const MenuList& SettingsMenu();
const MenuList& HelpMenu();
const MenuList& ToolBar();
const MenuList& SchedPopupMenu();
const MenuList& TablePopupMenu();
const MenuList& PatternPopupMenu();

}  // namespace varnel::ui
