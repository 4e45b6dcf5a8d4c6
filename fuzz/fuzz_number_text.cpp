// Whole numbers, time texts and the small text helpers: any text gives a
// result, and what the program writes reads back to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "core/params/time_text.h"
#include "core/text/number_text.h"
#include "core/text/text_utils.h"
#include "core/text/utf16.h"

namespace {

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int32_t raw;
  std::memcpy(&raw, data, sizeof raw);
  const std::string_view text(reinterpret_cast<const char*>(data) + 4, size - 4);

  // A number read from a text is written back (decimal and 0x form) and read
  // again to the same value.
  if (const auto v = varnel::ParseWholeNumber(text)) {
    Check(varnel::ParseWholeNumber(std::to_string(*v)) == v);
    if (*v >= 0) {
      char hex[16];
      std::snprintf(hex, sizeof hex, "0x%X", static_cast<unsigned>(*v));
      Check(varnel::ParseWholeNumber(hex) == v);
    }
  }

  // Times: any text reads to some value; a non-negative count of seconds
  // written as hh:mm:ss or --:mm:ss reads back to itself.
  (void)varnel::ReadTimeText(text);
  if (raw >= 0) {
    Check(varnel::ReadTimeText(varnel::SecondsToText(raw)) == raw);
    Check(varnel::ReadTimeText(varnel::PatternTimeText(raw)) == raw);
  }

  // Head and tail put together around the delimiter give the text again.
  const std::string delim(1, static_cast<char>(data[0]));
  const std::string head = varnel::SplitHead(text, delim);
  const std::string tail = varnel::SplitTail(text, delim);
  if (text.find(delim) == std::string_view::npos) {
    Check(head == text && tail.empty());
  } else {
    Check(head + delim + tail == text);
  }

  // Never more code units than bytes; plain ASCII is unit for byte.
  const std::u16string units = varnel::ToUtf16Units(text);
  Check(units.size() <= text.size());
  return 0;
}
