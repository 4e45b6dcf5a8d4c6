/*
 * Keeps a list most recent first, with no duplicates.
 */
#include "core/text/history.h"

#include <algorithm>

namespace varnel {

void AddToHistory(std::vector<std::string>& items, const std::string& text) {
  if (text.empty()) return;
  const auto it = std::find(items.begin(), items.end(), text);
  if (it != items.end()) {
    // A text that is already first leaves the list as it is.
    if (it == items.begin()) return;
    items.erase(it);
  }
  items.insert(items.begin(), text);
}

}  // namespace varnel
