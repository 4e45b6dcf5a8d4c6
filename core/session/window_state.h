#pragma once
// The main window's state that is not drawing: which file is open, the two
// change marks, the table and pattern shown and the year of the year bars.

#include <cstdint>
#include <string>

namespace varnel {

inline constexpr const char* kAppTitle = "Varnel Utility";

struct WindowState {
  std::string DataFileName;     // empty: untitled
  bool FileModified = false;    // differs from the last file opened or saved (":F")
  bool DeviceModified = false;  // differs from what the device holds (":R")
  int CurTableIndex = -1;       // 0..31, -1 none
  int CurPatternIndex = -1;     // 0..49, -1 none
  uint16_t CurYear = 0;
  // Counts the times the whole data set was replaced (a file opened, everything
  // received); the edit history starts again when it moves.
  uint32_t DataEpoch = 0;
};

// What happened to the data, as far as the two change marks care.
enum class MarkEvent {
  Edit,     // any edit of schedule, time tables or patterns
  Open,     // a data file was read
  Save,     // the data were written to a file
  Receive,  // everything was received from the device
  Send,     // everything was sent to the device
  Show,     // the window was shown
};

void ApplyMarkEvent(WindowState& state, MarkEvent event);

// "Varnel Utility  <spring.dat> - 変更有:F:R" and the like.
std::string TitleText(const std::string& app_title, const WindowState& state);

// The file name part of a path (what follows the last '/').
std::string FileNamePart(const std::string& path);

}  // namespace varnel
