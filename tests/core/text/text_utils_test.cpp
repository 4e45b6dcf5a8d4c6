/*
 * Checks the text helpers: duration text, code lookup in code=name lists, splitting at a delimiter
 * and the byte count of a send-data field. It also covers version text and numbers, strict
 * whole-number parsing, and UTF-8 to UTF-16 conversion that keeps broken bytes.
 */
#include "core/text/text_utils.h"

#include <gtest/gtest.h>

#include "core/text/byte_count.h"
#include "core/text/number_text.h"
#include "core/text/product_version.h"
#include "core/text/utf16.h"

namespace varnel {
namespace {

TEST(SecondsToText, Forms) {
  EXPECT_EQ(SecondsToText(0), "00:00:00");
  EXPECT_EQ(SecondsToText(86399), "23:59:59");
  // Hours do not wrap at a day: 90000 s is shown as 25 hours.
  EXPECT_EQ(SecondsToText(90000), "25:00:00");
  EXPECT_EQ(SecondsToText(3723), "01:02:03");
}

TEST(KeyForValue, FindsTheCodeOfTheFirstMatchingName) {
  const std::vector<std::string> targets = {"1=接点出力", "16=シリアル1送出", "17=シリアル2送出",
                                            "noequals", "9=シリアル2送出"};
  // Names that occur twice resolve to the first entry in list order, so 17 wins over 9; an entry
  // without '=' never matches.
  EXPECT_EQ(KeyForValue(targets, "シリアル2送出"), "17");
  EXPECT_EQ(KeyForValue(targets, "接点出力"), "1");
  EXPECT_EQ(KeyForValue(targets, "シリアル3送出"), "");
  EXPECT_EQ(KeyForValue(targets, "noequals"), "");
  // Only the first '=' splits, so a name may itself hold '='.
  EXPECT_EQ(KeyForValue({"a=b=c"}, "b=c"), "a");
}

TEST(SplitHeadTail, AtTheFirstDelimiter) {
  struct Case {
    const char* text;
    const char* delimiter;
    const char* head;
    const char* tail;
  } cases[] = {
      {"16=シリアル1送出", "=", "16", "シリアル1送出"},
      {"a=b=c", "=", "a", "b=c"},
      {"abc", "=", "abc", ""},
      {"=x", "=", "", "x"},
      {"key - value", " - ", "key", "value"},
      {"abc", "", "abc", ""},
  };
  // An empty delimiter, like a missing one, leaves the whole text in the head and an empty tail.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SplitHead(c.text, c.delimiter), c.head);
    EXPECT_EQ(SplitTail(c.text, c.delimiter), c.tail);
  }
}

// Each case is counted against a limit of 15. A number counts one byte and a quoted string one per
// character, so あいう counts 3. A doubled quote inside quotes counts as one, and an unclosed string
// runs to the end. A lone 0x counts nothing.
TEST(ByteCountText, Counts) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"0x41,\"AB\",13", "4/15 バイト"},
      {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16", "16/15 バイト 超過!"},
      {"", "0/15 バイト"},
      {"  ", "0/15 バイト"},
      {"0x", "0/15 バイト"},
      {"\"P1\"", "2/15 バイト"},
      {"\"a\"\"b\" , 1", "4/15 バイト"},
      {"\"open", "4/15 バイト"},
      {"\"あいう\"", "3/15 バイト"},
      {"255,0", "2/15 バイト"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ByteCount r = ByteCountText(c.text, 15);
    EXPECT_TRUE(r.ok) << r.reason;
    EXPECT_EQ(r.text, c.shown);
  }
}

// On failure ok is false and the text is empty. The reason is either a bad value (not a number,
// below 0, above 255 or an empty item) or a quoted string not followed by a comma.
TEST(ByteCountText, FailsSilentlyWithAReason) {
  struct Case {
    const char* text;
    const char* reason;
  } cases[] = {
      {"300", "不正な値"}, {"abc", "不正な値"}, {"1,,2", "不正な値"}, {"-1", "不正な値"},
      {"\"AB\"13", "カンマが必要"}, {"\"AB\" x,1", "カンマが必要"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const ByteCount r = ByteCountText(c.text, 15);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.reason, c.reason);
    EXPECT_EQ(r.text, "");
  }
}

TEST(ProductVersion, OfTheProgramAndOtherFiles) {
  EXPECT_EQ(ProductVersionText(""), "0.1.0.0");
  EXPECT_EQ(ProductVersionText("/usr/bin/env"), "");
  EXPECT_EQ(ProductVersionNumber(), 10);
  EXPECT_EQ(VersionNumberFromText("1.0.5.0"), 105);
  EXPECT_EQ(VersionNumberFromText("1.2.3.0"), 123);
  EXPECT_EQ(VersionNumberFromText(""), 0);
  EXPECT_EQ(VersionNumberFromText("x.1"), 0);
  EXPECT_EQ(VersionNumberFromText("-.1.2"), 0);
}

// Only a sign with decimal or 0x/0X hex digits is accepted, with no spaces or exponent. A leading
// zero stays decimal, and values beyond int32 give nullopt.
TEST(ParseWholeNumber, DecimalAndHexadecimal) {
  struct Case {
    const char* text;
    std::optional<int32_t> value;
  } cases[] = {
      {"0", 0},          {"255", 255},         {"+7", 7},           {"-12", -12},
      {"0x0D", 13},      {"0XfF", 255},        {"010", 10},         {"", std::nullopt},
      {"0x", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt}, {"1e3", std::nullopt},
      {"+-1", std::nullopt}, {"0x-1", std::nullopt}, {"2147483648", std::nullopt},
      {"-2147483648", INT32_MIN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseWholeNumber(c.text), c.value);
  }
}

TEST(ToUtf16Units, CodesAndBrokenBytes) {
  EXPECT_EQ(ToUtf16Units("aあ"), u"aあ");
  EXPECT_EQ(ToUtf16Units("😀"), u"\xD83D\xDE00");
  // Bytes outside a valid sequence stand for themselves.
  EXPECT_EQ(ToUtf16Units("\xE3\x81"), std::u16string({0xE3, 0x81}));
  EXPECT_EQ(ToUtf16Units("\xC0\xAF"), std::u16string({0xC0, 0xAF}));
}

}  // namespace
}  // namespace varnel
