/*
 * Small grid-editing pieces that belong to no particular grid: a pick list that marks the slot's
 * own item, lookup of a list choice by index, and reading a masked text as far as it was typed.
 */
#include "core/session/grid_rules.h"

namespace varnel {

void PickChoices::Add(std::string item, bool own) {
  if (own) selected = static_cast<int>(items.size());
  items.push_back(std::move(item));
}

std::optional<std::string> PickChoices::At(int index) const {
  if (index < 0 || index >= static_cast<int>(items.size())) return std::nullopt;
  return items[static_cast<size_t>(index)];
}

std::optional<std::string> TypedSoFar(const std::string& text, const std::string& literals) {
  std::string out = text;
  bool typed = false;  // a filled place seen, going from the end
  // Walks from the end: blanks turn to '0' until a filled place is met, and a blank after that
  // gives nothing. "08:35:  " gives "08:35:00", while "  :35:00" gives nothing.
  for (size_t i = out.size(); i-- > 0;) {
    const char c = out[i];
    if (literals.find(c) != std::string::npos) continue;
    if (c == ' ') {
      if (typed) return std::nullopt;  // a gap before what was typed
      out[i] = '0';
    } else {
      typed = true;
    }
  }
  if (!typed) return std::nullopt;
  return out;
}

}  // namespace varnel
