#include "core/io/text_codec.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string text;
  TextEncoding encoding;
};

TEST(TextCodec, DecodesByByteOrderMark) {
  const DecodeCase cases[] = {
      {"cp932", "\x93\xFA\x96\x7B\x8C\xEA,A", "日本語,A", TextEncoding::kCp932},
      {"cp932 wave dash", "\x81\x60", "～", TextEncoding::kCp932},
      {"cp932 vendor row", "\x87\x40\xFA\x40", "①ⅰ", TextEncoding::kCp932},
      {"utf8 bom", "\xEF\xBB\xBF\xE6\x97\xA5" "A", "日A", TextEncoding::kUtf8Bom},
      {"utf16le bom", std::string("\xFF\xFE\xE5\x65\x41\x00", 6), "日A", TextEncoding::kUtf16LeBom},
      {"utf16be bom", std::string("\xFE\xFF\x65\xE5\x00\x41", 6), "日A", TextEncoding::kUtf16BeBom},
      {"empty", "", "", TextEncoding::kCp932},
      {"bad cp932 byte", "a\x80z", "a\xEF\xBF\xBDz", TextEncoding::kCp932},
      {"cut cp932 pair", "a\x93", "a\xEF\xBF\xBD", TextEncoding::kCp932},
      // Each byte that starts no valid sequence becomes one U+FFFD.
      {"utf8 bom, stray bytes", "\xEF\xBB\xBF" "a\x80\xC3z", "a\xEF\xBF\xBD\xEF\xBF\xBDz", TextEncoding::kUtf8Bom},
      {"utf8 bom, beyond U+10FFFF", "\xEF\xBB\xBF\xF5\xAC\x8B\x9A", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
       TextEncoding::kUtf8Bom},
      {"utf8 bom, overlong slash", "\xEF\xBB\xBF\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", TextEncoding::kUtf8Bom},
      {"utf8 bom, surrogate", "\xEF\xBB\xBF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
       TextEncoding::kUtf8Bom},
      {"utf8 bom, four-byte character", "\xEF\xBB\xBF\xF0\x9F\x8C\xA7", "🌧", TextEncoding::kUtf8Bom},
      {"odd utf16 length", std::string("\xFF\xFE\x41\x00\x42", 5), "A\xEF\xBF\xBD",
       TextEncoding::kUtf16LeBom},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedText d = DecodeFileBytes(c.bytes);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.encoding, c.encoding);
  }
}

TEST(TextCodec, WhatADamagedFileDecodesToIsSavedAndReadBackAlike) {
  const std::string damaged[] = {
      "\xEF\xBB\xBF" "Rem1=)\xF2\xF5\xAC\x8B\x9A\x10",  // CP932 bytes after a UTF-8 byte order mark
      std::string("\xFF\xFE\x00\xD8\x41\x00", 6),        // a lone surrogate in UTF-16
      "Rem1=\x82\xA0\xFF\x80",                           // stray CP932 bytes
  };
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(bytes);
    const std::string text = DecodeFileBytes(bytes).text;
    EXPECT_EQ(DecodeFileBytes(EncodeFileText(text)).text, text);
  }
}

TEST(TextCodec, Cp932OnlyWhenTheTextReadsBackUnchanged) {
  EXPECT_EQ(EncodeCp932("Rem1=日本語 ｶﾅ"), std::string("Rem1=\x93\xFA\x96\x7B\x8C\xEA \xB6\xC5"));
  EXPECT_EQ(EncodeCp932("～①"), std::string("\x81\x60\x87\x40"));
  EXPECT_EQ(EncodeCp932("plain"), std::string("plain"));
  const char* lossy[] = {
      "a😀b",        // outside the BMP
      "¥100",        // has only a one-way form (backslash)
      "한국어",      // no CP932 form
      "〜",          // WAVE DASH writes as 0x8160 but reads back as FULLWIDTH TILDE
      "bad \xFF utf8",
  };
  for (const char* text : lossy) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(EncodeCp932(text).has_value());
  }
}

TEST(TextCodec, FileTextFallsBackToUtf16WholeAndReadsBack) {
  const std::string text = "[Pattern1]\r\nRem1=雨天時 ☂ 🌧\r\n";
  const std::string bytes = EncodeFileText(text);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(bytes.substr(2, 4), std::string("[\0P\0", 4));
  const DecodedText back = DecodeFileBytes(bytes);
  EXPECT_EQ(back.text, text);
  EXPECT_EQ(back.encoding, TextEncoding::kUtf16LeBom);

  EXPECT_EQ(EncodeFileText("A=日"), std::string("A=\x93\xFA"));
}

}  // namespace
}  // namespace varnel
