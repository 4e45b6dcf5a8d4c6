/*
 * Checks ReadTimeText, which turns colon-separated text into seconds, and PatternTimeText, which
 * writes a pattern time as --:MM:SS.
 */
#include "core/params/time_text.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(ReadTimeText, Forms) {
  struct Case {
    const char* text;
    int32_t seconds;
  } cases[] = {
      {"08:30:00", 30600}, {"5:30", 330},    {"90", 90},          {"--:05:30", 330},
      {"", 0},             {"abc", 0},       {"1:x", 60},         {"x:1:2", 62},
      {"25:00:00", 90000}, {"-1:00", -60},   {"1:2:3:4", 3720},   {" 7:05", 5},
      {"99999999:99999999:0", INT32_MAX},    {"-99999999:0:0", INT32_MIN},
  };
  // A single part is seconds, two parts are minutes and seconds, three are hours, minutes and
  // seconds. A part that does not read counts as 0, so "1:x" gives 60. A leading minus makes the
  // result negative, and sums beyond int32 clamp to its ends.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReadTimeText(c.text), c.seconds);
  }
}

TEST(PatternTimeText, MinutesAndSeconds) {
  EXPECT_EQ(PatternTimeText(0), "--:00:00");
  EXPECT_EQ(PatternTimeText(330), "--:05:30");
  // Minutes run up to 99, so 5999 seconds is 99:59.
  EXPECT_EQ(PatternTimeText(5999), "--:99:59");
  // Reading a written time back gives the same seconds.
  for (int32_t s : {0, 59, 60, 330, 5999}) EXPECT_EQ(ReadTimeText(PatternTimeText(s)), s);
}

}  // namespace
}  // namespace varnel
