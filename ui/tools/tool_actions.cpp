/*
 * Runs the Tools menu's overlap check, never-run search and sun list on behalf of the main window.
 * The constructor connects the three registry actions. Each window is made on first use, parented
 * to the window given, and then reused. The overlap check and the never-run search run modally
 * through exec. The sun list is shown or closed, and the ViewSunList check mark follows its
 * VisibilityChanged signal, so it also clears when the list closes itself.
 */
#include "ui/tools/tool_actions.h"

#include "core/session/tool_rules.h"
#include "ui/actions/action_registry.h"
#include "ui/tools/never_run_dialog.h"
#include "ui/tools/overlap_dialog.h"
#include "ui/tools/sun_list_window.h"

namespace varnel::ui {

ToolActions::ToolActions(ToolDeps deps, const ActionRegistry& actions, QWidget* window)
    : QObject(window), deps_(std::move(deps)), actions_(actions) {
  actions.Connect(Act::ChkDupl, this, [this] { ChkDuplActionExecute(); });
  actions.Connect(Act::ChkNoEx, this, [this] { ChkNoExActionExecute(); });
  // Must be checkable before the setChecked calls below have any effect.
  actions[Act::ViewSunList]->setCheckable(true);
  actions.Connect(Act::ViewSunList, this, [this] { ViewSunListActionExecute(); });
}

// The parent is always the window handed to the constructor.
QWidget* ToolActions::Window() const { return static_cast<QWidget*>(parent()); }

OverlapDialog* ToolActions::overlap_dialog() {
  if (!overlap_) overlap_ = new OverlapDialog(*deps_.data, deps_.state->CurYear, *deps_.ini, *deps_.prompter, Window());
  return overlap_;
}

NeverRunDialog* ToolActions::never_run_dialog() {
  if (!never_run_) {
    never_run_ = new NeverRunDialog(*deps_.data, deps_.area_names, *deps_.ini, *deps_.prompter, Window());
  }
  return never_run_;
}

SunListWindow* ToolActions::sun_list() {
  if (!sun_list_) {
    sun_list_ = new SunListWindow(deps_.area_names, *deps_.ini, *deps_.clock, *deps_.prompter, *deps_.dialogs,
                                  deps_.home_dir, Window());
    // Keeps the check mark right when the list is closed by its own title bar or by CloseAtEnd.
    connect(sun_list_, &SunListWindow::VisibilityChanged, actions_[Act::ViewSunList], &QAction::setChecked);
  }
  return sun_list_;
}

void ToolActions::UpdateActions() {
  actions_[Act::ChkDupl]->setEnabled(ChkDuplEnabled(*deps_.data));
  actions_[Act::ChkNoEx]->setEnabled(ChkNoExEnabled(deps_.state->CurTableIndex));
  // Unchecked while the list has never been made.
  actions_[Act::ViewSunList]->setChecked(sun_list_ && sun_list_->isVisible());
}

void ToolActions::ChkDuplActionExecute() {
  // Enabling is worked out again first, so a trigger that arrives on stale enabling is refused.
  UpdateActions();
  if (!actions_[Act::ChkDupl]->isEnabled()) return;
  overlap_dialog()->exec();
  // The check resolves other years on the way; the page draws its own again.
  if (deps_.schedule_resolved) deps_.schedule_resolved();
}

void ToolActions::ChkNoExActionExecute() {
  UpdateActions();
  if (!actions_[Act::ChkNoEx]->isEnabled()) return;
  NeverRunDialog* never_run = never_run_dialog();
  // Each opening hands over the clock's date text, the general area and the table for the current
  // page.
  never_run->Prepare(DateFieldText(deps_.clock->Now()), deps_.general_area(),
                     NeverRunTable(deps_.current_page(), deps_.state->CurTableIndex));
  never_run->exec();
}

void ToolActions::ViewSunListActionExecute() {
  SunListWindow* list = sun_list();
  if (list->isVisible()) {
    list->close();
  } else {
    list->Prepare(deps_.general_area(), deps_.state->CurYear);
    list->show();
  }
  // Triggering a checkable action flips its mark before this runs; here the mark is set again from
  // the list's real visibility.
  actions_[Act::ViewSunList]->setChecked(list->isVisible());
}

void ToolActions::CloseAtEnd() {
  // close() goes through hideEvent, which stores the list's placement.
  if (sun_list_ && sun_list_->isVisible()) sun_list_->close();
}

}  // namespace varnel::ui
