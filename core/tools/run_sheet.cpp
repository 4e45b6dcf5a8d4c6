/*
 * Expands one day's run of a programme into time-ordered rows and renders them as text. Rows hold
 * only step, pattern and record indices, so RunSheetFields must be given the same DeviceData the
 * sheet was built from. RunSheetLines and RunSheetCsvLines join the same heading and row fields,
 * either by tabs or as quoted CSV.
 */
#include "core/tools/run_sheet.h"

#include <algorithm>
#include <cstdio>

#include "core/calendar/area_table.h"
#include "core/common/calendar_rules.h"
#include "core/calendar/schedule_resolution.h"
#include "core/calendar/sun_tables.h"
#include "core/text/text_utils.h"
#include "core/tools/never_run.h"
#include "core/tools/programme_text.h"

namespace varnel {
namespace {

// Hours and minutes of a time of day, with seconds dropped: 23400 gives 06:30.
std::string HoursMinutes(int32_t seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 3600, seconds / 60 % 60);
  return text;
}

// A negative time, from a sunrise step reaching back before midnight, gets a leading minus on its
// absolute value: -600 becomes "-" followed by the text of 600.
std::string ClockText(int32_t seconds) {
  return seconds < 0 ? "-" + SecondsToText(-seconds) : SecondsToText(seconds);
}

// A tab or line break inside a field would split a tab-separated line, so each one becomes a
// blank.
std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\t' || c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

std::string Joined(const std::vector<std::string>& fields, const std::string& separator) {
  std::string line;
  for (size_t i = 0; i < fields.size(); ++i) line += (i ? separator : "") + fields[i];
  return line;
}

struct Ordered {
  RunSheetRow row;
  int step_order;  // position among the steps in the order they start
};

}  // namespace

RunSheet BuildRunSheet(const DeviceData& data, DateValue date, int area) {
  RunSheet sheet;
  // Converting through long drops any fraction, so the sheet holds the whole day only.
  sheet.Date = static_cast<DateValue>(static_cast<long>(date));
  sheet.Area = area;
  sheet.Table = FindTableForDate(data.Schedule, sheet.Date);
  sheet.Sunrise = SunriseTime(area, sheet.Date);
  sheet.Sunset = SunsetTime(area, sheet.Date);
  // A table number no table has (from a file) runs nothing.
  const DayRun run = RunDay(data, sheet.Table, sheet.Sunrise, sheet.Sunset);

  std::vector<Ordered> rows;
  for (size_t j = 0; j < run.Steps.size(); ++j) {
    const StepRun& s = run.Steps[j];
    if (!s.HasStart) continue;
    const int order = static_cast<int>(j);
    // A step whose pattern has no record is listed once, at its start. A pattern number out of
    // range is shown as no pattern (-1).
    if (s.RecordCount == 0) {
      const bool pattern = s.PatternNo >= 0 && s.PatternNo < kPatternCount;
      rows.push_back({{s.Start, s.Row, pattern ? s.PatternNo : -1, -1, RunMark::Runs}, order});
      continue;
    }
    for (int r = 0; r < s.RecordCount; ++r) {
      // Each record runs at the step's start plus its own offset: a step starting at 82800 with a
      // record at 7200 gives 90000.
      RunSheetRow row{s.Start + data.Patterns[s.PatternNo].Records[r].Time, s.Row, s.PatternNo, r, RunMark::Runs};
      // A cut-off record is marked never running even when its time is also past midnight, so the
      // next-day mark goes only to records that run.
      if (s.FirstCut != kNoCut && r >= s.FirstCut) {
        row.Mark = RunMark::NeverRuns;
      } else if (row.Time >= 86400) {
        row.Mark = RunMark::NextDay;
      }
      rows.push_back({row, order});
    }
  }
  // Rows sort by time, then by step order, then by record slot. Records of different steps at the
  // same second therefore appear in the order their steps start.
  std::stable_sort(rows.begin(), rows.end(), [](const Ordered& a, const Ordered& b) {
    if (a.row.Time != b.row.Time) return a.row.Time < b.row.Time;
    if (a.step_order != b.step_order) return a.step_order < b.step_order;
    return a.row.Record < b.row.Record;
  });
  for (const auto& o : rows) sheet.Rows.push_back(o.row);
  return sheet;
}

namespace {

std::vector<std::string> HeadingFields(const RunSheet& sheet) {
  // Without a table, the heading has only the date and the no-table text; the sun times and area
  // are left out.
  if (sheet.Table < 0) return {DateWeekdayText(sheet.Date), "時間表なし"};
  return {DateWeekdayText(sheet.Date), "時間表 " + std::to_string(sheet.Table + 1),
          "日出 " + HoursMinutes(sheet.Sunrise), "日没 " + HoursMinutes(sheet.Sunset), AreaTable[sheet.Area].Name};
}

}  // namespace

std::string RunSheetHeading(const RunSheet& sheet) { return Joined(HeadingFields(sheet), "\t"); }

std::vector<std::string> RunSheetFields(const DeviceData& data, const RunSheetRow& row) {
  std::vector<std::string> f{ClockText(row.Time), "ステップ" + std::to_string(row.StepRow + 1)};
  if (row.PatternNo < 0) {
    f.push_back("-");
    return f;
  }
  f.push_back("パターン" + std::to_string(row.PatternNo + 1));
  if (row.Record < 0) return f;
  const PtnRec& rec = data.Patterns[row.PatternNo].Records[row.Record];
  f.push_back("#" + std::to_string(row.Record + 1));
  f.push_back(TargetText(rec.Target));
  f.push_back(OneLine(RecordParamText(rec)));
  f.push_back(OneLine(rec.Comment));
  f.push_back(row.Mark == RunMark::NeverRuns ? "実行されない" : row.Mark == RunMark::NextDay ? "翌日" : "");
  return f;
}

std::vector<std::string> RunSheetLines(const DeviceData& data, const RunSheet& sheet) {
  std::vector<std::string> lines{RunSheetHeading(sheet)};
  for (const auto& row : sheet.Rows) lines.push_back(Joined(RunSheetFields(data, row), "\t"));
  return lines;
}

std::vector<std::string> RunSheetCsvLines(const DeviceData& data, const RunSheet& sheet) {
  auto quoted = [](const std::vector<std::string>& fields) {
    std::vector<std::string> q;
    for (const auto& f : fields) {
      std::string s = "\"";
      // Each field is wrapped in double quotes, with inner quotes doubled: a"b becomes "a""b". No
      // line ends are added.
      for (char c : f) s += c == '"' ? std::string("\"\"") : std::string(1, c);
      q.push_back(s + "\"");
    }
    return Joined(q, ",");
  };
  std::vector<std::string> lines{quoted(HeadingFields(sheet))};
  for (const auto& row : sheet.Rows) lines.push_back(quoted(RunSheetFields(data, row)));
  return lines;
}

}  // namespace varnel
