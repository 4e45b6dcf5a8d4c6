/*
 * Reads decimal text, or hexadecimal text after "0x", into 32 bits with std::from_chars.
 */
#include "core/text/number_text.h"

#include <charconv>

namespace varnel {

std::optional<int32_t> ParseWholeNumber(std::string_view text) {
  int base = 10;
  // Requiring more than two characters means a bare "0x" is not read as hex. It then fails as
  // decimal.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
    // from_chars would accept a minus after the prefix, so any sign after "0x" is refused here.
    if (text[0] == '+' || text[0] == '-') return std::nullopt;
  } else if (!text.empty() && text[0] == '+') {
    text.remove_prefix(1);
    // from_chars accepts no "+", so it is stripped here, and "+-5" is refused.
    if (!text.empty() && text[0] == '-') return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Parsed into 64 bits first, so a value past 32 bits is refused rather than wrapped.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace varnel
