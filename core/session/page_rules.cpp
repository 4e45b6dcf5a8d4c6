/*
 * Builds the window's fixed texts: an undo or redo caption with its step name, the firmware and
 * program version labels, and the help page file for a help context number.
 */
#include "core/session/page_rules.h"

#include <cstdio>

#include "core/version.h"

namespace varnel {

std::string HistoryCaption(const char* caption, const std::string& step_name) {
  return step_name.empty() ? std::string(caption) : std::string(caption) + ": " + step_name;
}

std::string FirmwareVersionLabel(int firmware_version) {
  // Zero and negative values give the placeholder; otherwise the value is in hundredths, so 123
  // prints as V1.23.
  if (firmware_version < 1) return "VARNEL V_.__";
  char text[32];
  std::snprintf(text, sizeof text, "VARNEL V%4.2f", firmware_version / 100.0);
  return text;
}

std::string ProgramVersionLabel() {
  char text[64];
  std::snprintf(text, sizeof text, "Version %u.%u.%u.0", static_cast<unsigned>(VARNEL_VERSION_MAJOR),
                static_cast<unsigned>(VARNEL_VERSION_MINOR), static_cast<unsigned>(VARNEL_VERSION_PATCH));
  return text;
}

const char* HelpPageForContext(int context) {
  switch (context) {
    case kHelpMainWindow: return "window.html";
    case kHelpEditPopup: return "table.html";
    case kHelpSchedPopup: return "schedule.html";
    case kHelpFileMenu: return "menu_file.html";
    case kHelpRemoteMenu: return "menu_remote.html";
    case kHelpSettingsMenu: return "menu_settings.html";
    case kHelpEditMenu: return "menu_edit.html";
    case kHelpToolsMenu: return "menu_tools.html";
    case kHelpHelpMenu: return "menu_help.html";
    // Contexts 2, 3, 9, 10 and any other number without a page of its own fall back to the start
    // page.
    default: return kHelpStartPage;
  }
}

}  // namespace varnel
