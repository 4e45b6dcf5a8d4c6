/*
 * Small string helpers: seconds as clock text, a reverse lookup in "code=name" entries, and
 * splitting a text at its first delimiter.
 */
#include "core/text/text_utils.h"

#include <cstdio>

namespace varnel {

std::string SecondsToText(int32_t s) {
  char buf[48];
  // The minutes subtract the whole hours: 90000 seconds gives 25 hours and 1500 - 1500 = 0
  // minutes.
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 - (s / 3600) * 60, s % 60);
  return buf;
}

std::string KeyForValue(const std::vector<std::string>& entries, std::string_view name) {
  for (const auto& e : entries) {
    // Entries without '=' are skipped. The split is at the first '=', so a name may itself contain
    // '='.
    const size_t eq = e.find('=');
    if (eq == std::string::npos) continue;
    if (std::string_view(e).substr(eq + 1) == name) return e.substr(0, eq);
  }
  return {};
}

std::string SplitHead(std::string_view text, std::string_view delimiter) {
  // An empty delimiter counts as not found: the head is the whole text and the tail is empty.
  const size_t at = delimiter.empty() ? std::string_view::npos : text.find(delimiter);
  return std::string(at == std::string_view::npos ? text : text.substr(0, at));
}

std::string SplitTail(std::string_view text, std::string_view delimiter) {
  const size_t at = delimiter.empty() ? std::string_view::npos : text.find(delimiter);
  return at == std::string_view::npos ? std::string() : std::string(text.substr(at + delimiter.size()));
}

}  // namespace varnel
