#pragma once
// What the overlap check and the search for steps that never run hand to
// their windows and to the command line: the result lines as shown, the
// status text, and whether something was found (the window then plays the
// warning sound).

#include <string>
#include <vector>

namespace varnel {

struct ToolResult {
  std::vector<std::string> Lines;
  std::string Status;
  bool Found = false;
};

// All lines as one text, each ended by a line feed: what "結果をコピー(&C)"
// puts on the clipboard.
std::string ToolResultText(const std::vector<std::string>& lines);

}  // namespace varnel
