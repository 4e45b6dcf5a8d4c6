#pragma once
// The tool windows keep their placement in the settings under their own
// name ("General", name + "Left", "Top", "Width", "Height"): restored as they
// show, written as they close.

#include <QWidget>
#include <string>

#include "core/session/layout.h"
#include "core/session/settings_store.h"

namespace varnel::ui {

// def: the placement when nothing is stored.
void RestoreToolPlacement(QWidget* window, const SettingsStore& ini, const std::string& name, const Rect& def);
void SaveToolPlacement(const QWidget* window, SettingsStore& ini, const std::string& name);

// 100 pixels right of and below the owner's top-left corner, 400 x 400: where
// the two check dialogs first open.
Rect BesideOwner(const QWidget* owner);

}  // namespace varnel::ui
