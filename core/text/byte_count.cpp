/*
 * Counts the bytes a parameter text would send, one item at a time between commas. A quoted run
 * counts its UTF-16 units, and any other item counts as one byte from 0 to 255. The total is shown
 * against the limit. The first malformed item ends the count and returns a reason instead.
 */
#include "core/text/byte_count.h"

#include <cstdio>

#include "core/text/number_text.h"
#include "core/text/utf16.h"

namespace varnel {
namespace {

// Strips every byte from 0 to 32 at both ends, control characters as well as spaces.
std::string_view Trim(std::string_view t) {
  while (!t.empty() && static_cast<unsigned char>(t.front()) <= 32) t.remove_prefix(1);
  while (!t.empty() && static_cast<unsigned char>(t.back()) <= 32) t.remove_suffix(1);
  return t;
}

ByteCount Failure(const char* reason) {
  return ByteCount{false, {}, reason};
}

}  // namespace

ByteCount ByteCountText(std::string_view text, unsigned limit) {
  unsigned count = 0;
  for (std::string_view rest = Trim(text); !rest.empty(); rest = Trim(rest)) {
    if (rest.front() == '"') {
      rest.remove_prefix(1);
      std::string run;
      bool closed = false;
      while (!rest.empty()) {
        const size_t q = rest.find('"');
        if (q == std::string_view::npos) break;
        run.append(rest.substr(0, q));
        // A doubled quote inside a run stands for one quote and counts once.
        if (q + 1 < rest.size() && rest[q + 1] == '"') {
          run += '"';
          rest.remove_prefix(q + 2);
          continue;
        }
        rest.remove_prefix(q + 1);
        closed = true;
        break;
      }
      if (!closed) {
        // A run that is never closed takes the rest of the text.
        run.append(rest);
        rest = {};
      }
      // The count is in UTF-16 units: "日本" counts 2, and a character beyond U+FFFF counts 2.
      count += static_cast<unsigned>(ToUtf16Units(run).size());
      rest = Trim(rest);
      // A run at the very end needs no comma after it.
      if (!rest.empty()) {
        if (rest.front() != ',') return Failure("カンマが必要");
        rest.remove_prefix(1);
      }
      continue;
    }
    const size_t comma = rest.find(',');
    const std::string_view item = rest.substr(0, comma);
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
    // A bare "0x" item is skipped and adds nothing.
    if (item == "0x") continue;
    // An empty item, as in "1,,2", is no number and fails.
    const auto v = ParseWholeNumber(item);
    if (!v || *v < 0 || *v > 255) return Failure("不正な値");
    ++count;
  }
  char buf[64];
  // Going over the limit still returns ok; only the text adds "超過!": five bytes against a limit of
  // 4 give "5/4 バイト 超過!".
  std::snprintf(buf, sizeof buf, count > limit ? "%u/%u バイト 超過!" : "%u/%u バイト", count, limit);
  return ByteCount{true, buf, {}};
}

}  // namespace varnel
