#pragma once
// The Tools menu's three commands (their actions are the registry's) and
// their windows: the overlap check and
// the search for steps that never run (modal), and the sunrise/sunset list
// (modeless, its command toggles it and carries a check mark while it is
// shown). Each window is made when first opened (or asked for) and then
// lives as long as the main window, keeping its choices between openings.

#include <QObject>
#include <functional>

#include "core/common/clock.h"
#include "core/session/file_session.h"
#include "core/common/prompter.h"
#include "core/session/page_rules.h"
#include "core/session/settings_store.h"
#include "core/session/window_state.h"

namespace varnel::ui {

class ActionRegistry;
class OverlapDialog;
class NeverRunDialog;
class SunListWindow;

struct ToolDeps {
  DeviceData* data = nullptr;
  const WindowState* state = nullptr;
  SettingsStore* ini = nullptr;
  const Clock* clock = nullptr;
  Prompter* prompter = nullptr;
  FileDialogs* dialogs = nullptr;
  std::string home_dir;
  std::vector<std::string> area_names;
  std::function<Page()> current_page;       // the page the window shows
  std::function<int()> general_area;        // the general settings page's area, -1 when none
  std::function<void()> schedule_resolved;  // the overlap check resolved other years
};

class ToolActions : public QObject {
  Q_OBJECT
 public:
  // Connects the registry's ChkDupl, ChkNoEx and ViewSunList; the windows
  // belong to `window`.
  ToolActions(ToolDeps deps, const ActionRegistry& actions, QWidget* window);

  // Enabling and the check mark, whenever the window updates its actions
  // (the registry shows each command on its page).
  void UpdateActions();
  // As the program ends: the list closes (and keeps its placement).
  void CloseAtEnd();

  OverlapDialog* overlap_dialog();
  NeverRunDialog* never_run_dialog();
  SunListWindow* sun_list();

 private:
  void ChkDuplActionExecute();
  void ChkNoExActionExecute();
  void ViewSunListActionExecute();
  // The main window, the dialogs' parent.
  QWidget* Window() const;
  ToolDeps deps_;
  const ActionRegistry& actions_;
  OverlapDialog* overlap_ = nullptr;
  NeverRunDialog* never_run_ = nullptr;
  SunListWindow* sun_list_ = nullptr;
};

}  // namespace varnel::ui
