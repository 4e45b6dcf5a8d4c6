#pragma once
// The history of a drop-down list, most recent first.

#include <string>
#include <vector>

namespace varnel {

// Puts the text first; an equal entry moves there. Nothing for an empty text.
void AddToHistory(std::vector<std::string>& items, const std::string& text);

}  // namespace varnel
