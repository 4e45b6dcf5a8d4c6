#include "ui/command_guard.h"

#include <exception>

namespace varnel::ui {

bool RunGuarded(Prompter& prompter, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const std::exception& e) {
    prompter.ShowError(e.what(), kErrorCaption);
  }
  return false;
}

}  // namespace varnel::ui
