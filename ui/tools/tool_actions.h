#pragma once
// The Tools menu's three commands (their actions are the registry's) and
// their windows: the overlap check and
// the search for steps that never run (modal), and the sunrise/sunset list
// (modeless, its command toggles it and carries a check mark while it is
// shown). Each window is made when first opened (or asked for) and then
// lives as long as the main window, keeping its choices between openings.

#include <QObject>

#include "core/common/clock.h"
#include "core/session/file_session.h"
#include "core/common/prompter.h"
#include "core/session/settings_store.h"

namespace varnel::ui {

class MainWindow;
class OverlapDialog;
class NeverRunDialog;
class SunListWindow;

struct ToolDeps {
  SettingsStore* ini = nullptr;
  const Clock* clock = nullptr;
  Prompter* prompter = nullptr;
  FileDialogs* dialogs = nullptr;
  std::string home_dir;
  std::vector<std::string> area_names;
};

class ToolActions : public QObject {
  Q_OBJECT
 public:
  ToolActions(MainWindow& window, const ToolDeps& deps);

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
  int SettingsArea() const;

  MainWindow& window_;
  ToolDeps deps_;
  OverlapDialog* overlap_ = nullptr;
  NeverRunDialog* never_run_ = nullptr;
  SunListWindow* sun_list_ = nullptr;
};

}  // namespace varnel::ui
