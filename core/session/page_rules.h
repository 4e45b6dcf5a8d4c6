#pragma once
// Which commands the main window offers on which page, and the texts of the
// version box and the help topics.

#include <string>

#include "core/session/hdr_page.h"

namespace varnel {

enum class Page { Schedule = 0, Table = 1, Pattern = 2, Setup = 3, Log = 4 };

// The Edit menu works on the page shown; the general settings page has none.
inline bool EditMenuEnabled(Page page) { return page != Page::Setup; }
// Saving and loading the general settings are offered on their page only.
inline bool CfgCommandsVisible(Page page) { return page == Page::Setup; }
inline bool SaveCfgEnabled(const HdrPageState& sel) { return sel.AllSelected(); }

// The Edit menu's undo or redo caption with the name of the step it takes
// back: "元に戻す(&Z): 日付の入力"; the caption alone for an unnamed step.
std::string HistoryCaption(const char* caption, const std::string& step_name);

// "VARNEL V1.23", or "VARNEL V_.__" before the firmware version was read.
std::string FirmwareVersionLabel(int firmware_version);
// "Version 0.1.0.0".
std::string ProgramVersionLabel();

// Help contexts of the window, its menus and pop-up menus.
inline constexpr int kHelpMainWindow = 1;
inline constexpr int kHelpEditPopup = 4;
inline constexpr int kHelpSchedPopup = 5;
inline constexpr int kHelpFileMenu = 6;
inline constexpr int kHelpRemoteMenu = 7;
inline constexpr int kHelpSettingsMenu = 8;
inline constexpr int kHelpEditMenu = 11;
inline constexpr int kHelpToolsMenu = 12;
inline constexpr int kHelpHelpMenu = 13;

// The help page (a file name in the help folder) of a context; the start page
// for numbers without one.
const char* HelpPageForContext(int context);
inline constexpr const char* kHelpStartPage = "index.html";

}  // namespace varnel
