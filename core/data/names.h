#pragma once
// The program's words for the values of the data set, each defined once:
// step kinds, record targets, weekday and holiday marks, contact settings and
// schedule dates. The grids, the printout, the drop-down lists and the
// command line all take their texts from here.

#include <array>
#include <cstdint>
#include <string>

#include "core/common/calendar_rules.h"
#include "core/common/date_value.h"
#include "core/data/device_data.h"
#include "core/data/hdr_selections.h"

namespace varnel {

// WeekdayChars, the one-character weekday names (index 0 = Sunday, the order
// of the bits of SchItem::WeekdayMask), come from core/common/calendar_rules.h.

// The holiday marks in the order of the bits of SchItem::HolidayMask: the
// holiday, the day before one, the day after one.
inline constexpr std::array<const char*, 3> HolidayMarkChars = {"祝", "前", "後"};

// A code the device stores and the word the program shows for it.
struct CodeName {
  uint8_t code;
  const char* text;
};

// The step kinds in the order of the kind list (its index i stands for
// kStepKindNames[i].code). The sunset kinds are "日入" here, in the list,
// the printout and the command line; the time table grid alone writes them
// "日没" (StepKindCellText), as its cells always have: both words are meant.
inline constexpr std::array<CodeName, 6> kStepKindNames = {{
    {kStepUnset, "未設定"},
    {kStepClock, "時刻"},
    {kStepSunrisePlus, "日出 +"},
    {kStepSunriseMinus, "日出 -"},
    {kStepSunsetPlus, "日入 +"},
    {kStepSunsetMinus, "日入 -"},
}};

// The record targets in the order of the target list.
inline constexpr std::array<CodeName, 3> kTargetNames = {{
    {kTargetContact, "接点出力"},
    {kTargetSer1, "シリアル1送出"},
    {kTargetSer2, "シリアル2送出"},
}};

// The kind text of a used step: "時刻", "日出 +", "日出 -", "日入 +",
// "日入 -"; the number for any other kind (the unset kind included).
std::string StepKindText(uint8_t kind);

// The time table grid's kind cell: "時刻", "日出 +", "日出 -", "日没 +",
// "日没 -"; empty for the unset kind and any unknown one.
std::string StepKindCellText(uint8_t kind);

// "接点出力", "シリアル1送出", "シリアル2送出"; empty for any other target.
std::string TargetName(int target);

// The entries of a name table joined with "|", the form the drop-down lists
// are filled from.
template <std::size_t N>
std::string ListText(const std::array<CodeName, N>& names) {
  std::string out;
  for (const CodeName& n : names) {
    if (!out.empty()) out += '|';
    out += n.text;
  }
  return out;
}

// The 16 contact settings as characters: "_" no change, "O" on, "X" off,
// "P" pulse; any other value shows no character.
std::string ContactParamText(const std::array<uint8_t, kParamCount>& params);

// A schedule entry's date as "yyyy/mm/dd", or "XXXX/mm/dd" for an entry of
// kind kSchEveryYear: the grid's date cells, the data file and the printout.
std::string SchDateText(DateValue date, int32_t kind);

// The places of a programme as the messages name them, numbered from 1 as
// the screen numbers them (the arguments count from 0): "スケジュール3",
// "時間表3 ステップ2", "パターン1 レコード2", "全般設定 シリアル1速度".
std::string EntryPlaceName(int entry);
std::string StepPlaceName(int table, int step);
std::string RecordPlaceName(int pattern, int record);
std::string SettingPlaceName(HdrList list);

}  // namespace varnel
