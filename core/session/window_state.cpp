/*
 * Keeps the title bar in step with the two change marks. ApplyMarkEvent sets the marks for each
 * event and advances DataEpoch when the whole data set is replaced. TitleText shows the file name
 * and whichever marks are set.
 */
#include "core/session/window_state.h"

namespace varnel {

void ApplyMarkEvent(WindowState& state, MarkEvent event) {
  switch (event) {
    case MarkEvent::Edit:
      state.FileModified = true;
      state.DeviceModified = true;
      break;
    case MarkEvent::Open:
      state.FileModified = false;
      // Data read from a file may not match what the device holds, so the device mark is set.
      state.DeviceModified = true;
      ++state.DataEpoch;
      break;
    case MarkEvent::Save:
      state.FileModified = false;
      break;
    case MarkEvent::Receive:
      ++state.DataEpoch;
      state.FileModified = false;
      state.DeviceModified = false;
      break;
    // Showing the window clears both marks without starting a new epoch.
    case MarkEvent::Show:
      state.FileModified = false;
      state.DeviceModified = false;
      break;
    case MarkEvent::Send:
      state.DeviceModified = false;
      break;
  }
}

std::string FileNamePart(const std::string& path) {
  // Only '/' separates parts, so a path with '\' stays whole.
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TitleText(const std::string& app_title, const WindowState& state) {
  std::string title = app_title;
  if (state.DataFileName.empty()) {
    title += "  < 無題 >";
  } else {
    title += "  <" + FileNamePart(state.DataFileName) + ">";
  }
  // When both marks are set, ":F" always comes before ":R".
  if (state.FileModified || state.DeviceModified) {
    title += " - 変更有";
    if (state.FileModified) title += ":F";
    if (state.DeviceModified) title += ":R";
  }
  return title;
}

}  // namespace varnel
