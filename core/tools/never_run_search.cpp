/*
 * Puts a RunDay result into the lines of the never-run search. NeverRunSearch runs the day, adds
 * the header, then adds one NeverRunLine for each step whose FirstCut is set, and sets Found and
 * Status from how many there were.
 */
#include "core/tools/never_run_search.h"

#include <cstdio>

#include "core/common/calendar_rules.h"
#include "core/text/text_utils.h"

namespace varnel {
namespace {

std::string HoursMinutes(int32_t seconds) {
  const auto s = static_cast<unsigned>(seconds);
  char buf[32];
  // Hours and minutes only, with seconds dropped: 24680 gives "06:51".
  std::snprintf(buf, sizeof buf, "%02u:%02u", s / 3600, (s / 60) % 60);
  return buf;
}

}  // namespace

std::string NeverRunHeader(DateValue date, int32_t sunrise, int32_t sunset) {
  const DateParts p = DecodeDate(date);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", p.Year, p.Month, p.Day);
  return std::string(buf) + "(" + WeekdayChars[DayOfWeek(date)] + ")  日出 " + HoursMinutes(sunrise) +
         "  日没 " + HoursMinutes(sunset);
}

std::string NeverRunLine(const StepRun& step) {
  char row[16];
  // Row, pattern and first cut record are shown 1-based and padded with blanks, so Row 0 gives "#
  // 1 " and PatternNo 4 gives " 5".
  std::snprintf(row, sizeof row, "#%3u ", static_cast<unsigned>(step.Row + 1));
  char pattern[16];
  std::snprintf(pattern, sizeof pattern, "%2u", static_cast<unsigned>(step.PatternNo + 1));
  char record[16];
  std::snprintf(record, sizeof record, "%2u", static_cast<unsigned>(step.FirstCut + 1));
  return std::string(row) + SecondsToText(step.Start) + ": パターン" + pattern + " - #" + record +
         " 以降は実行されません";
}

ToolResult NeverRunSearch(const DeviceData& data, int table, int area, DateValue date) {
  const DayRun run = RunDay(data, table, area, date);
  ToolResult result;
  result.Lines.push_back(NeverRunHeader(date, run.Sunrise, run.Sunset));
  int found = 0;
  for (const StepRun& step : run.Steps) {
    // Steps whose whole pattern runs add no line.
    if (step.FirstCut == kNoCut) continue;
    result.Lines.push_back(NeverRunLine(step));
    ++found;
  }
  result.Found = found > 0;
  result.Status = result.Found ? std::to_string(found) + "箇所で実行されないパターン・ステップがあります"
                               : std::string(kNothingCutText);
  return result;
}

}  // namespace varnel
