/*
 * Joins the lines into one text, each followed by a line feed.
 */
#include "core/tools/tool_result.h"

namespace varnel {

std::string ToolResultText(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\n";
  return text;
}

}  // namespace varnel
