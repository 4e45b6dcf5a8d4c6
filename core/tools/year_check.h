#pragma once
// The whole-year check of a programme: what will go wrong, or never happen,
// on the days of one year. One line per finding, then a summary line; the
// command line and the check window show exactly these lines.
//
// Findings, in this order:
// - "項目 N: 一度も実行されません": the entry wins on no day of the year;
// - "yyyy/mm/dd～yyyy/mm/dd: 時間表なし": a run of consecutive days on which
//   no time table runs (a single day is a run of one day);
// - "項目 N: 時間表 T にステップがありません": the entry names a table
//   without steps (or a number no table has);
// - "時間表 T ステップ S: パターンがありません" and
//   "時間表 T ステップ S: パターン P にレコードがありません", for every table
//   with steps, step S being the row;
// - "時間表 T ステップ S: パターン P の #R 以降が実行されない日があります (D日)":
//   on D of the days on which the table runs, records of the step's pattern
//   start at or after the next step's start; R is the first record that is
//   cut off on any of those days.
// Entries are numbered in list order, tables, steps and patterns as on screen.

#include <string>
#include <vector>

#include "core/data/device_data.h"

namespace varnel {

struct YearCheckResult {
  std::vector<std::string> findings;
  std::string summary;  // "N件の指摘があります" or "指摘はありません"
};

// The check of year Y (1900 .. 2199) with the sun times of area 0 .. 48.
YearCheckResult CheckYear(const DeviceData& data, int year, int area);

// The findings followed by the summary line.
std::vector<std::string> YearCheckLines(const YearCheckResult& result);

}  // namespace varnel
