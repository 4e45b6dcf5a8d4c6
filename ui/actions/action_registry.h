#pragma once
// The window's actions, built once from their definitions (action_ids.h) and
// reached by identity. It also fills menus and tool bars from their lists and
// shows each command only on its page, and it is where a command's handler
// is connected: an exception that escapes a handler is shown there
// (ui/command_guard.h).

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <array>
#include <functional>
#include <string_view>

#include "core/common/prompter.h"
#include "ui/actions/action_ids.h"

namespace varnel::ui {

class ActionRegistry {
 public:
  // The actions belong to the owner (the main window), so their shortcuts
  // work anywhere in it.
  ActionRegistry(QWidget* owner, Prompter& prompter);

  QAction* operator[](Act a) const { return actions_[static_cast<int>(a)]; }
  // By the command's name, for tests; null when there is none.
  QAction* Find(std::string_view name) const;

  // Runs `command` when the action is triggered, for as long as `context`
  // lives, guarded by RunGuarded.
  void Connect(Act a, QObject* context, std::function<void()> command) const;

  void Fill(QMenu* menu, const MenuList& items) const;
  void Fill(QToolBar* bar, const MenuList& items) const;
  // Shows the commands of the page and hides those of the others.
  void ShowPage(Page page) const;

 private:
  std::array<QAction*, kActCount> actions_{};
  Prompter& prompter_;
};

}  // namespace varnel::ui
