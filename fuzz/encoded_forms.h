#pragma once
// The same text in every form a data file may come in: CP932 (when it can
// carry the text), UTF-8 without and with a byte order mark, and UTF-16 in
// both byte orders, and the check that each reads alike.

#include <optional>
#include <string_view>
#include <string>
#include <utility>
#include <vector>

#include "core/io/code_points.h"
#include "core/io/text_codec.h"
#include "fuzz/same_data.h"

namespace varnel {

// Whether the bytes are valid UTF-8 holding a character beyond U+07FF
// (three or four bytes). Runs of ASCII are passed over at once.
inline bool Utf8BeyondTwoBytes(std::string_view bytes) {
  bool beyond = false;
  for (size_t i = AsciiRunEnd(bytes, 0); i < bytes.size(); i = AsciiRunEnd(bytes, i)) {
    const Utf8Char ch = Utf8CharAt(bytes, i);
    if (ch.length == 0) return false;
    beyond = beyond || ch.length > 2;
    i += ch.length;
  }
  return beyond;
}

inline bool StartsLikeAMark(std::string_view bytes) {
  return bytes.starts_with("\xEF\xBB\xBF") || bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// The forms without a byte order mark are left out where the file would
// read as the other encoding by design: CP932 bytes that are valid UTF-8
// beyond two-byte characters, and UTF-8 with no character beyond U+07FF
// (which reads as CP932 when it is valid CP932 too); and so is a text that
// begins like a byte order mark.
inline std::vector<std::string> EncodedForms(const std::string& text) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  std::vector<std::string> forms;
  if (auto cp932 = EncodeCp932(text); cp932 && !StartsLikeAMark(*cp932) && !Utf8BeyondTwoBytes(*cp932)) {
    forms.push_back(std::move(*cp932));
  }
  if (!StartsLikeAMark(text) && Utf8BeyondTwoBytes(text)) forms.push_back(text);
  forms.push_back(std::string(kUtf8Mark) + text);
  forms.push_back(EncodeUtf16LeBom(text));
  std::string be = forms.back();
  for (size_t i = 0; i + 1 < be.size(); i += 2) std::swap(be[i], be[i + 1]);
  forms.push_back(std::move(be));
  return forms;
}

// Checks that every form decodes to the text with no byte it could not
// read. Reading a data file works from that alone (IniStore::LoadBytes), so
// each form reads to the same data set; the targets read one or two forms
// in full as well.
inline void CheckFormsReadAlike(const std::string& text, const std::vector<std::string>& forms) {
  for (const auto& f : forms) {
    const DecodedText d = DecodeFileBytes(f);
    Check(d.text == text);
    Check(d.first_bad_line == 0);
  }
}

}  // namespace varnel
