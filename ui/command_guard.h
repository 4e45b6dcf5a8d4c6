#pragma once
// The window calls into the core at three kinds of places, and an exception
// that escapes the core is caught at each of them and shown there: a menu
// command (ActionRegistry::Connect), a transfer (LinkActions::Run) and a
// file (the File menu's commands, the settings file, the tools' exports).
// Qt's event loop does not carry exceptions: none may reach it.

#include <functional>

#include "core/common/prompter.h"

namespace varnel::ui {

// Runs `command`; an exception that escapes it is shown in the error box and
// the command ends there, leaving the window usable. False when it ended so.
bool RunGuarded(Prompter& prompter, const std::function<void()>& command);

}  // namespace varnel::ui
