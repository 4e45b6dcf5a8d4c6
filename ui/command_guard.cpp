/*
 * Runs a command and turns an exception that escapes it into an error box.
 */
#include "ui/command_guard.h"

#include <exception>

#include "core/io/file_error.h"

namespace varnel::ui {

bool RunGuarded(Prompter& prompter, const std::function<void()>& command) {
  try {
    command();
    return true;
  } catch (const FileError& e) {
    prompter.ShowError(prompter.Words(e.Problem()), kErrorCaption);
  } catch (const std::exception& e) {
    prompter.ShowError(e.what(), kErrorCaption);
  }
  return false;
}

}  // namespace varnel::ui
