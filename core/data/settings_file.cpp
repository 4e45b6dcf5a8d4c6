/*
 * Converts the general settings to and from one text line of two-digit hexadecimal list indexes,
 * through HdrToSelections and HdrFromSelections. Writing joins the indexes into that line; reading
 * checks the line's shape, then decodes each pair separately.
 */
#include "core/data/settings_file.h"

#include <cstdio>
#include <vector>

#include "core/data/hdr_selections.h"
#include "core/io/code_points.h"
#include "core/io/file_error.h"
#include "core/text/text_list_file.h"

namespace varnel {
namespace {

// Takes one character as a string and returns -1 for anything but a single hexadecimal digit in
// either case.
int HexDigit(const std::string& c) {
  if (c.size() != 1) return -1;
  const char ch = c[0];
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

}  // namespace

std::string SettingsLine(const HdrInfo& hdr) {
  std::string line;
  for (const int v : HdrToSelections(hdr)) {
    char buf[4];
    // Example: 3 becomes "03" and 13 becomes "0D"; the buffer holds two digits and the terminator.
    std::snprintf(buf, sizeof(buf), "%02X", static_cast<unsigned>(v));
    line += buf;
  }
  return line;
}

void WriteSettingsFile(const std::string& path, const HdrInfo& hdr) {
  SaveListToFile(path, {SettingsLine(hdr)});
}

void ReadSettingsFile(const std::string& path, HdrInfo& hdr) {
  const std::vector<std::string> lines = LoadListFromFile(path);
  if (lines.size() != 1 || CharCount(lines[0]) != 14) throw FileError(path, FileAction::Read, FileReason::NotSettingsFile);

  // A field that is no hexadecimal number takes the value of a fresh data set.
  HdrSelections sel = HdrToSelections(HdrInfo{});
  for (int i = 0; i < kHdrListCount; ++i) {
    // Pair i is characters 2i and 2i+1, counted as characters rather than bytes: field 3 uses
    // characters 6 and 7.
    const int hi = HexDigit(CharSubstr(lines[0], static_cast<size_t>(2 * i), 1));
    const int lo = HexDigit(CharSubstr(lines[0], static_cast<size_t>(2 * i + 1), 1));
    if (hi >= 0 && lo >= 0) sel[i] = hi * 16 + lo;
  }
  HdrFromSelections(sel, hdr);
  // Set after every successful read, whether or not any value differs.
  hdr.HdrInfoChanged = true;
}

}  // namespace varnel
