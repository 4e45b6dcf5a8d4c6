#include "ui/toolbar_icons.h"

#include <QAction>
#include <QToolBar>

namespace varnel::ui {
namespace {

struct Entry {
  const char* action;
  ToolBarIcon icon;
};

// The freedesktop icon names every desktop theme knows, so the theme draws
// them in its own style.
constexpr Entry kIcons[] = {
    {"OpenAction", {"document-open", ":/icons/document-open.svg"}},
    {"SaveAction", {"document-save", ":/icons/document-save.svg"}},
    {"SaveAsAction", {"document-save-as", ":/icons/document-save-as.svg"}},
    {"ExitAction", {"application-exit", ":/icons/application-exit.svg"}},
    {"ConnectAction", {"network-connect", ":/icons/network-connect.svg"}},
    {"DisConnectAction", {"network-disconnect", ":/icons/network-disconnect.svg"}},
    {"GetAllInfoAction", {"go-down", ":/icons/go-down.svg"}},  // receive from the device
    {"PutAllInfoAction", {"go-up", ":/icons/go-up.svg"}},      // send to the device
    {"SetTimeAction", {"preferences-system-time", ":/icons/preferences-system-time.svg"}},
};

}  // namespace

const ToolBarIcon* ToolBarIconFor(const QString& action_name) {
  for (const Entry& e : kIcons) {
    if (action_name == QLatin1String(e.action)) return &e.icon;
  }
  return nullptr;
}

QIcon LoadToolBarIcon(const ToolBarIcon& icon) {
  return QIcon::fromTheme(QString::fromLatin1(icon.theme_name), QIcon(QString::fromLatin1(icon.fallback)));
}

void SetToolBarIcons(QToolBar* bar) {
  for (QAction* a : bar->actions()) {
    if (const ToolBarIcon* icon = ToolBarIconFor(a->objectName())) a->setIcon(LoadToolBarIcon(*icon));
  }
}

}  // namespace varnel::ui
