/*
 * Converts a parameter's bytes to its editable text and back. ParamBytesToText quotes printable
 * runs and writes other bytes in hexadecimal. ParamTextToBytes counts the bytes before writing
 * any, so an over-long text is rejected with dest unchanged. It then fills a copy, and dest takes
 * the copy only when every field parsed.
 */
#include "core/params/param_codec.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/data/date_text.h"
#include "core/text/number_text.h"
#include "core/text/utf16.h"

namespace varnel {
namespace {

constexpr int kMaxFields = 64;

bool IsPrintable(uint8_t b) {
  return b >= 0x20 && b <= 0x7E;
}

std::string Hex(uint8_t b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "0x%02X", b);
  return buf;
}

bool IsQuotedRun(const std::u16string& f) {
  return f.size() >= 3 && f.front() == u'"' && f.back() == u'"';
}

}  // namespace

std::string ParamBytesToText(const ParamBytes& p) {
  // A stored count above 15 is read as 15, so the loop never goes past the end of Params.
  const int n = std::min<int>(p[0], kParamLimit);
  std::string text;
  if (n == 0) return text;
  if (p[1] >= 0x80) {
    for (int i = 1; i <= n; ++i) {
      if (i > 1) text += ',';
      text += Hex(p[i]);
    }
    return text;
  }
  bool quoted = false;
  for (int i = 1; i <= n; ++i) {
    const uint8_t b = p[i];
    if (IsPrintable(b)) {
      if (!quoted) {
        if (!text.empty()) text += ',';
        text += '"';
        quoted = true;
      }
      text += static_cast<char>(b);
      // A quote inside a run is doubled, as in CSV.
      if (b == '"') text += '"';
    } else {
      // A non-printable byte closes the open run before its hex value: 'P', '1', 0x0D gives
      // "\"P1\",0x0D".
      if (quoted) {
        text += '"';
        quoted = false;
      }
      if (!text.empty()) text += ',';
      text += Hex(b);
    }
  }
  if (quoted) text += '"';
  return text;
}

int ParamTextToBytes(std::string_view text, ParamBytes& dest, int limit) {
  std::vector<std::u16string> fields;
  for (const auto& f : SplitCsvFields(text, kMaxFields)) fields.push_back(ToUtf16Units(f));

  int total = 0;
  for (const auto& f : fields) {
    if (f.empty()) continue;
    // A quoted run counts its inner characters and any other field counts one byte, so "\"P1\",13"
    // totals 3. Two bare quotes are no quoted run, so they count as one value and then fail as a
    // number.
    total += IsQuotedRun(f) ? static_cast<int>(f.size()) - 2 : 1;
  }
  // Params has room for 15 bytes whatever limit the caller names.
  const int room = std::clamp(limit, 0, kParamLimit);
  if (total > room) return total;

  ParamBytes out = dest;
  out[0] = static_cast<uint8_t>(total);
  int pos = 1;
  auto fail = [&] {
    // Zeroes dest's first `room` entries, index 0 being the count, so a failed text leaves none of
    // those bytes behind.
    std::fill(dest.begin(), dest.begin() + room, uint8_t{0});
    return -1;
  };
  for (size_t k = 0; k < fields.size(); ++k) {
    const auto& f = fields[k];
    if (f.empty()) continue;
    if (IsQuotedRun(f)) {
      for (size_t i = 1; i + 1 < f.size(); ++i) out[pos++] = static_cast<uint8_t>(f[i] & 0xFF);
      continue;
    }
    // A byte value is plain ASCII; the field's own text decides.
    std::string ascii(f.begin(), f.end());
    const bool plain = std::all_of(f.begin(), f.end(), [](char16_t c) { return c < 0x80; });
    const auto v = plain ? ParseWholeNumber(ascii) : std::nullopt;
    if (!v || *v < 0 || *v > 255) return fail();
    out[pos++] = static_cast<uint8_t>(*v);
  }
  dest = out;
  return total;
}

}  // namespace varnel
