#include "core/session/grid_rules.h"

namespace varnel {

std::optional<std::string> TypedSoFar(const std::string& text, const std::string& literals) {
  std::string out = text;
  bool typed = false;  // a filled place seen, going from the end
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
