#pragma once
// The search for steps that never run, as its window and the command line
// show it: a header line with the date and the day's sun times, one line per
// step whose pattern is cut off by the next step (the rule is RunDay's), and
// the status text.
//
//   2025/01/01(水)  日出 06:50  日没 16:38
//   #  1 06:00:00: パターン 1 - # 2 以降は実行されません

#include <string>

#include "core/common/date_value.h"
#include "core/data/device_data.h"
#include "core/tools/never_run.h"
#include "core/tools/tool_result.h"

namespace varnel {

inline constexpr const char* kNothingCutText = "実行されないパターン・ステップはありません";

// "yyyy/mm/dd(曜)  日出 hh:mm  日没 hh:mm".
std::string NeverRunHeader(DateValue date, int32_t sunrise, int32_t sunset);

// The line of a step that has a cut-off record: its row (1-based), start,
// pattern (1-based) and the first record that never runs (1-based).
std::string NeverRunLine(const StepRun& step);

// Header, the lines of the cut-off steps in start order, and the status text
// ("N箇所で実行されないパターン・ステップがあります" or
// "実行されないパターン・ステップはありません"). Table 0 .. 31, area 0 .. 48.
ToolResult NeverRunSearch(const DeviceData& data, int table, int area, DateValue date);

}  // namespace varnel
