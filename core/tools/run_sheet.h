#pragma once
// A day's run sheet: the time table that runs on a date and every pattern
// record the device outputs that day at its clock time, in time order (ties:
// the order in which the steps start, then record order). Records cut off by
// the next step's start are listed and marked as never running; records past
// 24:00:00 keep their time past 24 and are marked as running into the next
// day. The command line and the run sheet window show exactly these lines.

#include <string>
#include <vector>

#include "core/data/device_data.h"

namespace varnel {

enum class RunMark {
  Runs,       // nothing written
  NeverRuns,  // "実行されない": at or after the next step's start
  NextDay,    // "翌日": at or after 24:00:00
};

struct RunSheetRow {
  int32_t Time = 0;     // seconds after midnight; past 86399 for the next day, below 0 for a
                        // sunrise step whose offset reaches back before midnight
  int StepRow = 0;      // 0-based row of the step in its table
  int PatternNo = -1;   // 0-based, -1 when the step has no pattern
  int Record = -1;      // 0-based record slot, -1 for a step listed alone
  RunMark Mark = RunMark::Runs;
};

struct RunSheet {
  DateValue Date = 0;  // the day (whole part only)
  int Area = 0;
  int Table = -1;      // the table that runs (0-based), -1 when none
  int32_t Sunrise = 0;
  int32_t Sunset = 0;
  std::vector<RunSheetRow> Rows;
};

// The run sheet of the date for an area (0 .. 48). A step without a start
// (of an unknown kind) is left out; a step without a pattern, or whose
// pattern has no record, is listed alone at its start.
RunSheet BuildRunSheet(const DeviceData& data, DateValue date, int area);

// The heading: "yyyy/mm/dd(曜)", a tab, "時間表 N", a tab, "日出 hh:mm", a tab,
// "日没 hh:mm", a tab and the area name; or "yyyy/mm/dd(曜)", a tab and
// "時間表なし" when no table runs.
std::string RunSheetHeading(const RunSheet& sheet);

// The fields of a row: "hh:mm:ss", "ステップN", "パターンN", "#N", target name,
// parameter text, comment, mark ("実行されない", "翌日" or empty). A step listed
// alone has three: its start, "ステップN" and "-" (or "パターンN" when its
// pattern has no record). Tabs and line breaks inside a comment become blanks.
std::vector<std::string> RunSheetFields(const DeviceData& data, const RunSheetRow& row);

// The heading and one line per row, fields separated by tabs; no line ends.
// Without a table, the heading alone.
std::vector<std::string> RunSheetLines(const DeviceData& data, const RunSheet& sheet);

// The same lines as CSV: every field in double quotes (a quote inside doubled),
// separated by ",".
std::vector<std::string> RunSheetCsvLines(const DeviceData& data, const RunSheet& sheet);

}  // namespace varnel
