#pragma once
// What an editor's tests drive it with: a data set, the window state, the one
// editing path and a scripted prompter; the change marks as a test reads and
// clears them; and typing a text into a cell as the grid does it (open the
// editor, commit the text).

#include <memory>
#include <string>

#include "core/data/device_data.h"
#include "core/session/edit_session.h"
#include "core/session/schedule_editor.h"
#include "core/session/window_state.h"
#include "tests/support/script_prompter.h"

namespace varnel::test {

struct EditorBench {
  std::unique_ptr<DeviceData> data = std::make_unique<DeviceData>();
  WindowState state;
  EditSession edits{*data, state};
  ScriptPrompter prompter;

  bool Marked() const { return state.FileModified && state.DeviceModified; }
  void Unmark() {
    state.FileModified = state.DeviceModified = false;
    for (auto& t : data->Tables) t.SendPending = false;
    for (auto& p : data->Patterns) p.SendPending = false;
  }
};

// Returns where the cursor went when the text was committed.
template <typename Editor>
GridCell TypeInto(Editor& editor, GridCell at, const std::string& text) {
  editor.OpenEditor(at);
  return editor.CommitText(at, text);
}

}  // namespace varnel::test
