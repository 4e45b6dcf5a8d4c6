/*
 * Reads colon-separated times as seconds, reads signed time shifts against a limit, and formats
 * pattern times as minutes and seconds.
 */
#include "core/params/time_text.h"

#include <algorithm>
#include <cstdio>

#include "core/text/number_text.h"

namespace varnel {
namespace {

int64_t NumberOrZero(std::string_view t) {
  return ParseWholeNumber(t).value_or(0);
}

}  // namespace

int32_t ReadTimeText(std::string_view t) {
  int64_t seconds = 0;
  const size_t colon = t.find(':');
  if (colon == std::string_view::npos) {
    seconds = NumberOrZero(t);
  } else {
    const int64_t a = NumberOrZero(t.substr(0, colon));
    const std::string_view r = t.substr(colon + 1);
    const size_t colon2 = r.find(':');
    if (colon2 == std::string_view::npos) {
      seconds = a * 60 + NumberOrZero(r);
    } else {
      // For example, "1:02:03" gives 3600 + 120 + 3 = 3723 seconds. Everything after the second
      // colon is read as one number.
      seconds = a * 3600 + NumberOrZero(r.substr(0, colon2)) * 60 + NumberOrZero(r.substr(colon2 + 1));
    }
  }
  // The 64-bit sum is clamped, so an oversized result saturates at the int32 limits.
  return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

std::optional<int32_t> ReadShiftText(std::string_view text, int32_t limit) {
  int32_t sign = 1;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    sign = text[0] == '-' ? -1 : 1;
    text.remove_prefix(1);
  }
  const int32_t seconds = ReadTimeText(text);
  // Only the magnitude is checked against the limit. With limit 3600, "-1:30" gives -90 and
  // "2:00:00" gives nothing.
  if (seconds < 0 || seconds > limit) return std::nullopt;
  return sign * seconds;
}

std::string PatternTimeText(int32_t seconds) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "--:%02d:%02d", seconds / 60, seconds % 60);
  return buf;
}

}  // namespace varnel
