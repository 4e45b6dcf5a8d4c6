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

ToolActions::ToolActions(MainWindow& window, const ToolDeps& deps) : QObject(&window), window_(window), deps_(deps) {
  const ActionRegistry& a = window.actions();
  a.Connect(Act::ChkDupl, this, [this] { ChkDuplActionExecute(); });
  a.Connect(Act::ChkNoEx, this, [this] { ChkNoExActionExecute(); });
  a[Act::ViewSunList]->setCheckable(true);
  a.Connect(Act::ViewSunList, this, [this] { ViewSunListActionExecute(); });
}

OverlapDialog* ToolActions::overlap_dialog() {
  if (!overlap_) {
    overlap_ = new OverlapDialog(window_.data(), window_.state().CurYear, *deps_.ini, *deps_.prompter, &window_);
  }
  return overlap_;
}

NeverRunDialog* ToolActions::never_run_dialog() {
  if (!never_run_) {
    never_run_ = new NeverRunDialog(window_.data(), deps_.area_names, *deps_.ini, *deps_.prompter, &window_);
  }
  return never_run_;
}

SunListWindow* ToolActions::sun_list() {
  if (!sun_list_) {
    sun_list_ = new SunListWindow(deps_.area_names, *deps_.ini, *deps_.clock, *deps_.prompter, *deps_.dialogs,
                                  deps_.home_dir, &window_);
    connect(sun_list_, &SunListWindow::VisibilityChanged, window_.actions()[Act::ViewSunList], &QAction::setChecked);
  }
  return sun_list_;
}

void ToolActions::UpdateActions() {
  const ActionRegistry& a = window_.actions();
  a[Act::ChkDupl]->setEnabled(ChkDuplEnabled(window_.data()));
  a[Act::ChkNoEx]->setEnabled(ChkNoExEnabled(window_.state().CurTableIndex));
  a[Act::ViewSunList]->setChecked(sun_list_ && sun_list_->isVisible());
}

int ToolActions::SettingsArea() const { return window_.setup_page()->selections().index[kArea]; }

void ToolActions::ChkDuplActionExecute() {
  UpdateActions();
  if (!window_.actions()[Act::ChkDupl]->isEnabled()) return;
  overlap_dialog()->exec();
  // The check resolves other years on the way; the page draws its own again.
  window_.RefreshSchedule();
}

void ToolActions::ChkNoExActionExecute() {
  UpdateActions();
  if (!window_.actions()[Act::ChkNoEx]->isEnabled()) return;
  NeverRunDialog* never_run = never_run_dialog();
  never_run->Prepare(DateFieldText(deps_.clock->Now()), SettingsArea(),
                     NeverRunTable(window_.CurrentPage(), window_.state().CurTableIndex));
  never_run->exec();
}

void ToolActions::ViewSunListActionExecute() {
  SunListWindow* list = sun_list();
  if (list->isVisible()) {
    list->close();
  } else {
    list->Prepare(SettingsArea(), window_.state().CurYear);
    list->show();
  }
  window_.actions()[Act::ViewSunList]->setChecked(list->isVisible());
}

void ToolActions::CloseAtEnd() {
  if (sun_list_ && sun_list_->isVisible()) sun_list_->close();
}

}  // namespace varnel::ui
