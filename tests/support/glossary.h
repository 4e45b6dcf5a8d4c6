#pragma once
// One word per thing: for each thing the program names, the word it uses and
// the words no user-visible text may use instead. The window's and the
// command line's wording tests walk their texts against this table.

#include <string>
#include <vector>

namespace varnel::test {

struct GlossaryRule {
  const char* wrong;
  const char* right;
  bool whole_line;  // the rule is broken only by a line that is exactly `wrong`
};

inline constexpr GlossaryRule kGlossary[] = {
    {"エントリ", "項目", false},  // a schedule entry
    {"Ok", "OK", true},           // the button that accepts
    {"none", "なし", true},       // no port
    {"None", "なし", true},
};

// The rules a text breaks, one "wrong -> right: line" per line and rule.
inline std::vector<std::string> GlossaryFaults(const std::string& text) {
  std::vector<std::string> faults;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(" \t\r");
    const size_t last = line.find_last_not_of(" \t\r");
    const std::string trimmed = first == std::string::npos ? "" : line.substr(first, last - first + 1);
    for (const GlossaryRule& rule : kGlossary) {
      const bool broken = rule.whole_line ? trimmed == rule.wrong : line.find(rule.wrong) != std::string::npos;
      if (broken) faults.push_back(std::string(rule.wrong) + " -> " + rule.right + ": " + line);
    }
    start = end + 1;
  }
  return faults;
}

}  // namespace varnel::test
