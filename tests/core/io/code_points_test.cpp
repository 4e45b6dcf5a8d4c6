#include "core/io/code_points.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(CodePoints, CountsAndCutsByCharacter) {
  EXPECT_EQ(CharCount("2024/04/01"), 10u);
  EXPECT_EQ(CharCount("２０２４/04/01"), 10u);
  EXPECT_EQ(CharCount("a\xFF" "b"), 3u);  // an invalid byte counts as one
  EXPECT_EQ(CharSubstr("２０２４/04/01", 0, 4), "２０２４");
  EXPECT_EQ(CharSubstr("２０２４/04/01", 5, 2), "04");
  EXPECT_EQ(CharSubstr("abc", 2, 5), "c");
  EXPECT_EQ(CharSubstr("abc", 7, 1), "");
  EXPECT_EQ(CharPrefix("日本語", 2), "日本");
  EXPECT_EQ(CharPrefix("\xE6\x97", 1), "\xE6");  // a cut character is not run past
}

}  // namespace
}  // namespace varnel
