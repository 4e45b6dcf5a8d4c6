#include "core/data/names.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

TEST(Names, StepKinds) {
  // The list and printout word and the grid's word for each kind: they part
  // only on sunset, and on the kinds that have no word.
  struct Case {
    uint8_t kind;
    const char* text;
    const char* cell;
  } cases[] = {
      {kStepUnset, "0", ""},
      {kStepClock, "時刻", "時刻"},
      {kStepSunrisePlus, "日出 +", "日出 +"},
      {kStepSunriseMinus, "日出 -", "日出 -"},
      {kStepSunsetPlus, "日入 +", "日没 +"},
      {kStepSunsetMinus, "日入 -", "日没 -"},
      {2, "2", ""},
      {255, "255", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StepKindText(c.kind), c.text) << int{c.kind};
    EXPECT_EQ(StepKindCellText(c.kind), c.cell) << int{c.kind};
  }
}

TEST(Names, ListsInTheOrderOfTheirCodes) {
  EXPECT_EQ(ListText(kStepKindNames), "未設定|時刻|日出 +|日出 -|日入 +|日入 -");
  EXPECT_EQ(ListText(kTargetNames), "接点出力|シリアル1送出|シリアル2送出");
  // The kind list's index i stands for these codes.
  const uint8_t codes[] = {0, 1, 50, 51, 60, 61};
  for (size_t i = 0; i < kStepKindNames.size(); ++i) EXPECT_EQ(kStepKindNames[i].code, codes[i]) << i;
}

TEST(Names, TargetNames) {
  EXPECT_EQ(TargetName(kTargetContact), "接点出力");
  EXPECT_EQ(TargetName(kTargetSer1), "シリアル1送出");
  EXPECT_EQ(TargetName(kTargetSer2), "シリアル2送出");
  EXPECT_EQ(TargetName(0), "");
  EXPECT_EQ(TargetName(kTargetEmpty), "");
}

TEST(Names, WeekdaysStartOnSunday) {
  EXPECT_STREQ(WeekdayChars[0], "日");
  EXPECT_STREQ(WeekdayChars[6], "土");
  EXPECT_STREQ(WeekdayChars[DayOfWeek(EncodeDate(2019, 5, 6))], "月");
}

TEST(Names, ContactParamsShowOnlyKnownSettings) {
  std::array<uint8_t, kParamCount> params{};
  params[1] = 1;
  params[2] = 2;
  params[3] = 4;
  params[4] = 3;  // no setting: no character
  EXPECT_EQ(ContactParamText(params), "_OXP___________");
}

TEST(Names, ScheduleDates) {
  EXPECT_EQ(SchDateText(EncodeDate(2024, 4, 1), kSchDated), "2024/04/01");
  EXPECT_EQ(SchDateText(EncodeDate(2000, 12, 31), kSchEveryYear), "XXXX/12/31");
  // The time of day is no part of the text.
  EXPECT_EQ(SchDateText(EncodeDate(2024, 2, 29) + 0.75, kSchDated), "2024/02/29");
}

}  // namespace
}  // namespace varnel
