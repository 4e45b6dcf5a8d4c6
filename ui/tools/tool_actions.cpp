#include "ui/tools/tool_actions.h"

#include "core/session/tool_rules.h"
#include "ui/actions/action_registry.h"
#include "ui/main_window.h"
#include "ui/pages/schedule_page.h"
#include "ui/pages/setup_page.h"
#include "ui/tools/never_run_dialog.h"
#include "ui/tools/overlap_dialog.h"
#include "ui/tools/sun_list_window.h"

namespace varnel::ui {

ToolActions::ToolActions(MainWindow& window, const ToolDeps& deps)
    : QObject(&window), window_(window), clock_(*deps.clock) {
  overlap_ = new OverlapDialog(window.data(), window.state().CurYear, *deps.ini, *deps.prompter, &window);
  sun_list_ = new SunListWindow(deps.area_names, *deps.ini, *deps.clock, *deps.prompter, *deps.dialogs,
                                deps.home_dir, &window);
  never_run_ = new NeverRunDialog(window.data(), deps.area_names, *deps.ini, *deps.prompter, &window);

  const ActionRegistry& a = window.actions();
  a.Connect(Act::ChkDupl, this, [this] { ChkDuplActionExecute(); });
  a.Connect(Act::ChkNoEx, this, [this] { ChkNoExActionExecute(); });
  QAction* sun = a[Act::ViewSunList];
  sun->setCheckable(true);
  a.Connect(Act::ViewSunList, this, [this] { ViewSunListActionExecute(); });
  connect(sun_list_, &SunListWindow::VisibilityChanged, sun, &QAction::setChecked);
}

void ToolActions::UpdateActions() {
  const ActionRegistry& a = window_.actions();
  a[Act::ChkDupl]->setEnabled(ChkDuplEnabled(window_.data()));
  a[Act::ChkNoEx]->setEnabled(ChkNoExEnabled(window_.state().CurTableIndex));
  a[Act::ViewSunList]->setChecked(sun_list_->isVisible());
}

int ToolActions::SettingsArea() const { return window_.setup_page()->selections().index[kArea]; }

void ToolActions::ChkDuplActionExecute() {
  UpdateActions();
  if (!window_.actions()[Act::ChkDupl]->isEnabled()) return;
  overlap_->exec();
  // The check resolves other years on the way; the page draws its own again.
  window_.RefreshSchedule();
}

void ToolActions::ChkNoExActionExecute() {
  UpdateActions();
  if (!window_.actions()[Act::ChkNoEx]->isEnabled()) return;
  never_run_->Prepare(DateFieldText(clock_.Now()), SettingsArea(),
                      NeverRunTable(window_.CurrentPage(), window_.state().CurTableIndex));
  never_run_->exec();
}

void ToolActions::ViewSunListActionExecute() {
  if (sun_list_->isVisible()) {
    sun_list_->close();
  } else {
    sun_list_->Prepare(SettingsArea(), window_.state().CurYear);
    sun_list_->show();
  }
  window_.actions()[Act::ViewSunList]->setChecked(sun_list_->isVisible());
}

void ToolActions::CloseAtEnd() {
  if (sun_list_->isVisible()) sun_list_->close();
}

}  // namespace varnel::ui
