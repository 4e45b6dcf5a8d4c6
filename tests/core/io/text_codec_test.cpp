#include "core/io/text_codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "tests/support/temp_dir.h"

namespace varnel {
namespace {

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::string text;
  TextEncoding encoding;
  size_t first_bad_line = 0;
};

TEST(TextCodec, DecodesByByteOrderMarkElseUtf8ElseCp932) {
  const DecodeCase cases[] = {
      {"cp932", "\x93\xFA\x96\x7B\x8C\xEA,A", "日本語,A", TextEncoding::kCp932},
      {"cp932 wave dash", "\x81\x60", "～", TextEncoding::kCp932},
      {"cp932 vendor row", "\x87\x40\xFA\x40", "①ⅰ", TextEncoding::kCp932},
      {"cp932 half-width katakana", "Rem1=\xBC\xD8\xB1\xD9", "Rem1=ｼﾘｱﾙ", TextEncoding::kCp932},
      {"utf8 without a mark", "Rem1=\xE6\x97\xA5\xE6\xB2\xA1" "30\xE5\x88\x86", "Rem1=日没30分",
       TextEncoding::kUtf8},
      {"utf8 four-byte character without a mark", "\xF0\x9F\x8C\xA7", "🌧", TextEncoding::kUtf8},
      {"utf8 two-byte text that is no cp932", "2\xC3\x97", "2×", TextEncoding::kUtf8},
      // Valid in both, with nothing beyond U+07FF as UTF-8: CP932, which
      // saves back byte for byte.
      {"cp932 half-width katakana that pair up as utf8", "Rem1=\xC3\xBD", "Rem1=ﾃｽ", TextEncoding::kCp932},
      {"ascii", "[General]\r\nVersion=136\r\n", "[General]\r\nVersion=136\r\n", TextEncoding::kCp932},
      {"utf8 bom", "\xEF\xBB\xBF\xE6\x97\xA5" "A", "日A", TextEncoding::kUtf8Bom},
      {"utf16le bom", std::string("\xFF\xFE\xE5\x65\x41\x00", 6), "日A", TextEncoding::kUtf16LeBom},
      {"utf16be bom", std::string("\xFE\xFF\x65\xE5\x00\x41", 6), "日A", TextEncoding::kUtf16BeBom},
      {"empty", "", "", TextEncoding::kCp932},
      // Bytes that fit neither: read in the encoding that reads more of the
      // file, each bad byte as U+FFFD, and the first such line told.
      {"bad cp932 byte", "a\r\nb\x80z", "a\r\nb\xEF\xBF\xBDz", TextEncoding::kCp932, 2},
      {"cut cp932 pair", "a\x93", "a\xEF\xBF\xBD", TextEncoding::kCp932, 1},
      {"cp932 text with a stray byte", "\x93\xFA\n\n\n\xFF\x96\x7B", "日\n\n\n\xEF\xBF\xBD本", TextEncoding::kCp932, 4},
      {"utf8 text with a stray byte", "\xE6\x97\xA5\xE6\x9C\xAC\rx\xFF\n\xE8\xAA\x9E",
       "日本\rx\xEF\xBF\xBD\n語", TextEncoding::kUtf8, 2},
      // Each byte that starts no valid sequence becomes one U+FFFD.
      {"utf8 bom, stray bytes", "\xEF\xBB\xBF" "a\x80\xC3z", "a\xEF\xBF\xBD\xEF\xBF\xBDz", TextEncoding::kUtf8Bom, 1},
      {"utf8 bom, beyond U+10FFFF", "\xEF\xBB\xBF\xF5\xAC\x8B\x9A", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
       TextEncoding::kUtf8Bom, 1},
      {"utf8 bom, overlong slash", "\xEF\xBB\xBF\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD", TextEncoding::kUtf8Bom, 1},
      {"utf8 bom, surrogate", "\xEF\xBB\xBF\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
       TextEncoding::kUtf8Bom, 1},
      {"utf8 bom, four-byte character", "\xEF\xBB\xBF\xF0\x9F\x8C\xA7", "🌧", TextEncoding::kUtf8Bom},
      {"odd utf16 length", std::string("\xFF\xFE\x41\x00\x0A\x00\x42", 7), "A\n\xEF\xBF\xBD",
       TextEncoding::kUtf16LeBom, 2},
      {"lone utf16 surrogate", std::string("\xFF\xFE\x00\xD8\x41\x00", 6), "\xEF\xBF\xBD" "A",
       TextEncoding::kUtf16LeBom, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DecodedText d = DecodeFileBytes(c.bytes);
    EXPECT_EQ(d.text, c.text);
    EXPECT_EQ(d.encoding, c.encoding);
    EXPECT_EQ(d.first_bad_line, c.first_bad_line);
  }
}

// Real Japanese text both ways: the program's sample files (CP932, as the
// Windows version writes them) are no valid UTF-8 and read as CP932; the
// same text in UTF-8, as an editor on Linux saves it, reads as UTF-8; both
// give the same text, and neither has a byte that could not be read. The
// help pages (UTF-8) add pages of ordinary Japanese prose.
TEST(TextCodec, RealSamplesReadAlikeInCp932AndUtf8) {
  std::vector<std::string> samples;
  for (const char* name : {"sample.dat", "ui_window_sample.dat", "sample_print.txt"}) {
    samples.push_back(std::string(VARNEL_TEST_DATA_DIR) + "/" + name);
  }
  for (const auto& e : std::filesystem::directory_iterator(VARNEL_SOURCE_DIR "/ui/help")) {
    if (e.path().extension() == ".html") samples.push_back(e.path().string());
  }
  for (const std::string& path : samples) {
    SCOPED_TRACE(path);
    const std::string bytes = test::ReadBytes(path);
    const DecodedText first = DecodeFileBytes(bytes);
    ASSERT_EQ(first.first_bad_line, 0u);
    const std::string text = first.text;
    ASSERT_TRUE(std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; }))
        << "no text beyond ASCII";
    const auto cp932 = EncodeCp932(text);
    if (!cp932) {
      // Only a help page may hold a character CP932 has no form for.
      EXPECT_NE(path.find("/ui/help/"), std::string::npos);
      continue;
    }
    for (const auto& [form, encoding] :
         {std::pair{*cp932, TextEncoding::kCp932}, std::pair{text, TextEncoding::kUtf8}}) {
      const DecodedText d = DecodeFileBytes(form);
      EXPECT_EQ(d.encoding, encoding);
      EXPECT_EQ(d.text, text);
      EXPECT_EQ(d.first_bad_line, 0u);
    }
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

// CP932 bytes that are valid UTF-8 with a character beyond U+07FF read as
// UTF-8: such a text is saved as UTF-16 and reads back as itself.
TEST(TextCodec, Cp932BytesThatWouldReadAsUtf8AreSavedAsUtf16) {
  ASSERT_EQ(EncodeCp932("鼇〃"), std::string("\xEA\x87\x81\x56"));  // "ꇁV" in UTF-8
  const char* texts[] = {"鼇〃", "[TimeTable16]\r\nRem1=鼇〃\r\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string bytes = EncodeFileText(text);
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    EXPECT_EQ(DecodeFileBytes(bytes).text, text);
  }
}

}  // namespace
}  // namespace varnel
