/*
 * Formats seconds as "hh:mm:ss" text and writes a record's parameter bytes as comma-separated
 * text; the first parameter byte holds the count.
 */
#include "core/session/text_bridge.h"

#include <cstdio>

namespace varnel {

std::string SecondsToText(int s) {
  char text[48];
  // The minutes subtract the whole hours: 3725 seconds gives "01:02:05".
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 - (s / 3600) * 60, s % 60);
  return text;
}

std::string ParamBytesToText(const std::array<uint8_t, 16>& p) {
  // A count above 15 is capped, since only p[1]..p[15] follow the count byte.
  const int n = p[0] > 15 ? 15 : p[0];
  std::string text;
  char item[8];
  if (n == 0) return text;
  // A first data byte of 0x80 or more puts every byte in hex: {2,0x80,0x41} gives "0x80,0x41".
  if (p[1] >= 0x80) {
    for (int i = 1; i <= n; ++i) {
      std::snprintf(item, sizeof item, "0x%02X", p[i]);
      if (i > 1) text += ',';
      text += item;
    }
    return text;
  }
  // Printable bytes gather into quoted runs with inner quotes doubled, and other bytes become hex
  // items: {3,'A','B',0} gives "AB" in quotes, then ",0x00".
  bool quoted = false;
  for (int i = 1; i <= n; ++i) {
    const uint8_t b = p[i];
    if (b >= 0x20 && b <= 0x7E) {
      if (!quoted) {
        if (!text.empty()) text += ',';
        text += '"';
        quoted = true;
      }
      text += static_cast<char>(b);
      if (b == '"') text += '"';
    } else {
      if (quoted) {
        text += '"';
        quoted = false;
      }
      if (!text.empty()) text += ',';
      std::snprintf(item, sizeof item, "0x%02X", b);
      text += item;
    }
  }
  if (quoted) text += '"';
  return text;
}

}  // namespace varnel
