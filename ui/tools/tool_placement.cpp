/*
 * Converts between QWidget geometry and Rect for LoadNamedFormPlacement and
 * SaveNamedFormPlacement, so each tool window's placement is kept in the settings under its name.
 */
#include "ui/tools/tool_placement.h"

#include <QGuiApplication>
#include <QScreen>

namespace varnel::ui {

void RestoreToolPlacement(QWidget* window, const SettingsStore& ini, const std::string& name, const Rect& def) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, a 1024 x 768 area at the origin stands in for the available area.
  const QRect s = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  const QRect g = window->geometry();
  const Rect r = LoadNamedFormPlacement(ini, name, {g.x(), g.y(), g.width(), g.height()}, def, false,
                                        {s.x(), s.y(), s.width(), s.height()},
                                        static_cast<int>(QGuiApplication::screens().size()));
  window->setGeometry(r.left, r.top, r.width, r.height);
}

void SaveToolPlacement(const QWidget* window, SettingsStore& ini, const std::string& name) {
  const QRect g = window->geometry();
  SaveNamedFormPlacement(ini, name, {g.x(), g.y(), g.width(), g.height()}, false);
}

Rect BesideOwner(const QWidget* owner) {
  const QPoint p = owner ? owner->geometry().topLeft() : QPoint(0, 0);
  // A null owner counts as the origin, giving 100, 100, 400 x 400.
  return {p.x() + 100, p.y() + 100, 400, 400};
}

}  // namespace varnel::ui
