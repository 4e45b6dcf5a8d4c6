/*
 * Turns each command definition into one QAction owned by the window, then hands those actions to
 * menus, tool bars and handlers. The constructor fills actions_ for every Act. Find, Connect, Fill
 * and ShowPage only read that array and the static definitions.
 */
#include "ui/actions/action_registry.h"

#include "ui/command_guard.h"
#include "ui/qt_text.h"

namespace varnel::ui {

ActionRegistry::ActionRegistry(QWidget* owner, Prompter& prompter) : prompter_(prompter) {
  for (int i = 0; i < kActCount; ++i) {
    const ActionDef& def = ActionDefOf(static_cast<Act>(i));
    auto* a = new QAction(Q(def.caption), owner);
    a->setObjectName(def.name);
    if (*def.hint) {
      a->setToolTip(Q(def.hint));
      a->setStatusTip(Q(def.hint));
    }
    QList<QKeySequence> keys;
    // Standard keys come first. A text key equal to one of them is skipped, so a key the desktop
    // also binds is listed only once.
    if (def.standard != QKeySequence::UnknownKey) keys = QKeySequence::keyBindings(def.standard);
    if (*def.shortcut) {
      for (const QString& k : Q(def.shortcut).split(';')) {
        const QKeySequence key(k, QKeySequence::PortableText);
        if (!keys.contains(key)) keys << key;
      }
    }
    if (!keys.isEmpty()) a->setShortcuts(keys);
    owner->addAction(a);
    actions_[i] = a;
  }
}

QAction* ActionRegistry::Find(std::string_view name) const {
  for (int i = 0; i < kActCount; ++i) {
    if (name == ActionDefOf(static_cast<Act>(i)).name) return actions_[i];
  }
  return nullptr;
}

void ActionRegistry::Connect(Act a, QObject* context, std::function<void()> command) const {
  // The lambda holds the prompter by reference, so the prompter must outlive every connected
  // action.
  QObject::connect((*this)[a], &QAction::triggered, context,
                   [&prompter = prompter_, command = std::move(command)] { RunGuarded(prompter, command); });
}

void ActionRegistry::Fill(QMenu* menu, const MenuList& items) const {
  for (const auto& item : items) {
    if (item) {
      menu->addAction((*this)[*item]);
    } else {
      menu->addSeparator();
    }
  }
}

void ActionRegistry::Fill(QToolBar* bar, const MenuList& items) const {
  for (const auto& item : items) {
    if (item) {
      bar->addAction((*this)[*item]);
    } else {
      bar->addSeparator();
    }
  }
}

void ActionRegistry::ShowPage(Page page) const {
  const unsigned bit = 1u << static_cast<int>(page);
  for (int i = 0; i < kActCount; ++i) actions_[i]->setVisible((ActionDefOf(static_cast<Act>(i)).pages & bit) != 0);
}

}  // namespace varnel::ui
