#pragma once
// The tool bar's icons: each button's action has a name from the desktop's
// icon theme (freedesktop names) and a fallback of our own, compiled into the
// program, for a desktop without a theme or without that icon. The buttons
// keep their Japanese texts as tool tips.

#include <QIcon>
#include <QString>

class QToolBar;

namespace varnel::ui {

struct ToolBarIcon {
  const char* theme_name;  // "document-open"
  const char* fallback;    // ":/icons/document-open.svg"
};

// The icon of the action named action_name (its object name); nullptr for an
// action that has none.
const ToolBarIcon* ToolBarIconFor(const QString& action_name);

// The theme's icon, else the fallback.
QIcon LoadToolBarIcon(const ToolBarIcon& icon);

// Gives every action on the bar that has an icon its icon.
void SetToolBarIcons(QToolBar* bar);

}  // namespace varnel::ui
