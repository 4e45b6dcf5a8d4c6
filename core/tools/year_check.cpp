/*
 * Runs a fixed series of checks over one year of a programme and collects one line per finding.
 * CheckYear resolves the winning entry for every day once and passes those winners to the
 * day-based checks. Each check appends to the same list in the order it is called, and the summary
 * counts what they added.
 */
#include "core/tools/year_check.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/common/calendar_rules.h"
#include "core/calendar/schedule_resolution.h"
#include "core/data/pattern_ops.h"
#include "core/data/table_ops.h"
#include "core/tools/never_run.h"

namespace varnel {
namespace {

std::string DateText(DateValue d) {
  const DateParts p = DecodeDate(d);
  char text[16];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", p.Year, p.Month, p.Day);
  return text;
}

std::string StepName(int table, int row) {
  return "時間表 " + std::to_string(table + 1) + " ステップ " + std::to_string(row + 1) + ": ";
}

// Gives -1 when no entry wins the day; otherwise gives the entry's own table number, which can
// itself be -1.
int TableOfDay(const DeviceData& data, int entry) {
  return entry < 0 ? -1 : data.Schedule[entry].TableNo;
}

void NeverWinningEntries(const DeviceData& data, const std::vector<int>& winners,
                         std::vector<std::string>& out) {
  std::array<bool, kSchItemCount> wins{};
  for (int e : winners) {
    if (e >= 0) wins[e] = true;
  }
  // Entries are read up to the first empty one, and each that never appears among the day winners
  // is reported.
  for (int i = 0; i < kSchItemCount && data.Schedule[i].Kind != kSchEmpty; ++i) {
    if (!wins[i]) out.push_back("項目 " + std::to_string(i + 1) + ": 一度も実行されません");
  }
}

void DaysWithoutTable(const DeviceData& data, const std::vector<int>& winners, DateValue jan1,
                      std::vector<std::string>& out) {
  const int days = static_cast<int>(winners.size());
  // Consecutive days without a table collapse into one line. With no table on days 3 to 5 (0-based
  // from January 1), the line runs from January 4 to January 6.
  for (int j = 0; j < days;) {
    if (TableOfDay(data, winners[j]) >= 0) {
      ++j;
      continue;
    }
    int last = j;
    while (last + 1 < days && TableOfDay(data, winners[last + 1]) < 0) ++last;
    out.push_back(DateText(jan1 + j) + "～" + DateText(jan1 + last) + ": 時間表なし");
    j = last + 1;
  }
}

void EntriesWithEmptyTables(const DeviceData& data, std::vector<std::string>& out) {
  for (int i = 0; i < kSchItemCount && data.Schedule[i].Kind != kSchEmpty; ++i) {
    const int t = data.Schedule[i].TableNo;
    if (t < 0) continue;
    // An entry is reported when its table number is beyond the tables or its table has no step.
    // Entries naming no table are skipped.
    if (t < kTableCount && CountSteps(data, t) > 0) continue;
    out.push_back("項目 " + std::to_string(i + 1) + ": 時間表 " + std::to_string(t + 1) +
                  " にステップがありません");
  }
}

void StepsWithoutRecords(const DeviceData& data, std::vector<std::string>& out) {
  // Every step of every table is checked, whether or not any entry uses the table.
  for (int t = 0; t < kTableCount; ++t) {
    for (int row = 0; row < kStepCount; ++row) {
      const TblStep& s = data.Tables[t].Steps[row];
      if (s.Kind == kStepUnset) continue;
      if (s.PatternNo < 0 || s.PatternNo >= kPatternCount) {
        out.push_back(StepName(t, row) + "パターンがありません");
      } else if (CountRecords(data, s.PatternNo) == 0) {
        out.push_back(StepName(t, row) + "パターン " + std::to_string(s.PatternNo + 1) +
                      " にレコードがありません");
      }
    }
  }
}

// Steps whose pattern the next step cuts off on some of the days their table
// runs: on how many days, and the first record cut off on any of them.
void CutOffSteps(const DeviceData& data, const std::vector<int>& winners, DateValue jan1, int area,
                 std::vector<std::string>& out) {
  struct Cut {
    int days = 0;
    // Starting at kRecordCount lets the first min take the first real cut.
    int first_record = kRecordCount;
    int pattern = 0;
  };
  // Keying the map by table and row lists the findings ordered by table, then by row.
  std::map<std::pair<int, int>, Cut> cuts;  // by table and row
  for (size_t j = 0; j < winners.size(); ++j) {
    const int t = TableOfDay(data, winners[j]);
    if (t < 0 || t >= kTableCount) continue;
    for (const StepRun& s : RunDay(data, t, area, jan1 + static_cast<double>(j)).Steps) {
      if (s.FirstCut == kNoCut) continue;
      Cut& c = cuts[{t, s.Row}];
      ++c.days;
      // With cuts at slot 4 on one day and slot 1 on another, #2 is reported with a count of 2
      // days.
      c.first_record = std::min(c.first_record, s.FirstCut);
      // The pattern shown is the step's pattern on the last day counted.
      c.pattern = s.PatternNo;
    }
  }
  for (const auto& [key, c] : cuts) {
    out.push_back(StepName(key.first, key.second) + "パターン " + std::to_string(c.pattern + 1) + " の #" +
                  std::to_string(c.first_record + 1) + " 以降が実行されない日があります (" +
                  std::to_string(c.days) + "日)");
  }
}

}  // namespace

YearCheckResult CheckYear(const DeviceData& data, int year, int area) {
  YearCheckResult r;
  const std::vector<int> winners = FindEntriesForYear(data.Schedule, year);
  const DateValue jan1 = EncodeDate(year, 1, 1);
  NeverWinningEntries(data, winners, r.findings);
  DaysWithoutTable(data, winners, jan1, r.findings);
  EntriesWithEmptyTables(data, r.findings);
  StepsWithoutRecords(data, r.findings);
  CutOffSteps(data, winners, jan1, area, r.findings);
  // Three findings give the summary 3件の指摘があります.
  r.summary = r.findings.empty() ? std::string("指摘はありません")
                                 : std::to_string(r.findings.size()) + "件の指摘があります";
  return r;
}

std::vector<std::string> YearCheckLines(const YearCheckResult& result) {
  std::vector<std::string> lines = result.findings;
  lines.push_back(result.summary);
  return lines;
}

}  // namespace varnel
