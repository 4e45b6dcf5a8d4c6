// Thousands of random operator moves through the pages' rules: after each
// one the data set must be valid, every undo must give back exactly the data
// set before the step it undoes and every redo the one after it, and the data
// file written from the result must read back the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

#include "core/data/data_file.h"
#include "core/data/pattern_ops.h"
#include "core/data/schedule_ops.h"
#include "core/data/table_ops.h"
#include "tests/core/session/random_edits.h"
#include "tests/support/temp_dir.h"

namespace varnel::test {
namespace {

// What an undo must give back: the programme with comments and tags; not the
// day states (worked out again) and not the send flags (set again).
struct Programme {
  std::vector<std::tuple<int32_t, double, double, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t, uint16_t,
                         uint32_t, uint32_t, int32_t>>
      schedule;
  std::vector<std::tuple<int32_t, uint8_t, int16_t, int32_t, std::string>> steps;
  std::vector<std::tuple<int32_t, uint8_t, std::array<uint8_t, kParamCount>, int32_t, std::string>> records;

  explicit Programme(const DeviceData& d) {
    schedule.reserve(kSchItemCount);
    steps.reserve(kTableCount * kStepCount);
    records.reserve(kPatternCount * kRecordCount);
    for (const SchItem& e : d.Schedule) {
      schedule.emplace_back(e.Kind, e.StartDate, e.EndDate, e.StartYear, e.StartMonth, e.StartDay, e.EndYear,
                            e.EndMonth, e.EndDay, e.WeekdayMask, e.HolidayMask, e.TableNo);
    }
    for (const TimeTable& t : d.Tables) {
      for (const TblStep& s : t.Steps) steps.emplace_back(s.Time, s.Kind, s.PatternNo, s.Tag, s.Comment);
    }
    for (const Pattern& p : d.Patterns) {
      for (const PtnRec& r : p.Records) records.emplace_back(r.Time, r.Target, r.Params, r.Tag, r.Comment);
    }
  }
  bool operator==(const Programme&) const = default;
};

// What the data file keeps: used schedule entries (dates as days; an
// every-year date as month and day), and the used steps and records of each
// table and pattern in any order (sorting decides ties by tag).
struct FileContent {
  std::vector<std::tuple<int32_t, int, int, long, long, uint32_t, uint32_t, int32_t>> schedule;
  std::vector<std::vector<std::tuple<uint8_t, int32_t, int16_t, std::string>>> tables;
  std::vector<std::vector<std::tuple<uint8_t, int32_t, std::array<uint8_t, kParamCount>, std::string>>> patterns;

  explicit FileContent(const DeviceData& d) {
    for (int i = 0; i < CountSchItems(d); ++i) {
      const SchItem& e = d.Schedule[i];
      const DateParts s = DecodeDate(e.StartDate);
      const DateParts t = DecodeDate(e.EndDate);
      const bool every = e.Kind == kSchEveryYear;
      schedule.emplace_back(e.Kind, s.Month * 100 + s.Day, t.Month * 100 + t.Day, every ? 0 : s.Year,
                            every ? 0 : t.Year, e.WeekdayMask, e.HolidayMask, e.TableNo);
    }
    for (const TimeTable& t : d.Tables) {
      auto& list = tables.emplace_back();
      for (const TblStep& s : t.Steps) {
        if (s.Kind != kStepUnset) list.emplace_back(s.Kind, s.Time, s.PatternNo, s.Comment);
      }
      std::sort(list.begin(), list.end());
    }
    for (const Pattern& p : d.Patterns) {
      auto& list = patterns.emplace_back();
      for (const PtnRec& r : p.Records) {
        if (r.Target != kTargetEmpty) list.emplace_back(r.Target, r.Time, r.Params, r.Comment);
      }
      std::sort(list.begin(), list.end());
    }
  }
  bool operator==(const FileContent&) const = default;
};

// A small programme to start from: a few entries, tables and patterns.
void Seed(EditWorld& w) {
  const char* dates[][2] = {{"2025/01/01", "2025/03/31"}, {"XXXX/04/01", "XXXX/09/30"}, {"2026/10/01", "2026/12/31"}};
  for (int i = 0; i < 3; ++i) {
    SchItem& e = w.data->Schedule[i];
    e = CommitSchDate(e, kSchColStart, dates[i][0]).entry;
    e = CommitSchDate(e, kSchColEnd, dates[i][1]).entry;
    e.WeekdayMask = 0x3E;
    e.TableNo = i;
  }
  for (int t = 0; t < 4; ++t) {
    for (int s = 0; s < 3; ++s) {
      TblStep& st = w.data->Tables[t].Steps[s];
      st.Kind = kStepClock;
      st.Time = 3600 * (s + 7);
      st.PatternNo = static_cast<int16_t>(s);
      st.Comment = s == 1 ? "照明" : "step";
    }
  }
  w.data->Patterns[0].Records[0].Target = kTargetContact;
  w.data->Patterns[0].Records[0].Params[0] = 1;
  w.data->Patterns[0].Records[0].Comment = "点灯";
  w.data->Patterns[5].Records[0].Target = kTargetContact;
  w.state.CurTableIndex = 0;
  w.state.CurPatternIndex = 0;
}

class RandomEdits : public ::testing::TestWithParam<uint32_t> {};

TEST_P(RandomEdits, EveryStepIsValidUndoableAndSurvivesTheFile) {
  constexpr int kMoves = 3000;
  constexpr int kHistory = 25;  // small, so the oldest steps are dropped often
  EditWorld w(GetParam(), kHistory);
  Seed(w);
  TempDir dir;

  std::vector<RandomMove> moves;
  AddScheduleMoves(moves);
  AddTableMoves(moves);
  AddPatternMoves(moves);
  std::vector<DataCheck> checks;
  AddScheduleChecks(checks);
  AddTableChecks(checks);
  AddPatternChecks(checks);
  int total_weight = 0;
  for (const auto& m : moves) total_weight += m.weight;
  // Undo and redo come about one move in nine and one in eighteen, whatever
  // the pages' moves weigh.
  const int kUndoWeight = total_weight / 8, kRedoWeight = total_weight / 16;

  // The test's own record of the history: the data set before each step that
  // can be undone, and after each step that can be redone.
  std::deque<Programme> past, future;
  int undos = 0, redos = 0, kept = 0;

  Programme now(*w.data);
  for (int i = 0; i < kMoves; ++i) {
    const int draw = w.Pick(0, total_weight + kUndoWeight + kRedoWeight - 1);
    Programme before = std::move(now);
    const char* name = nullptr;
    if (draw >= total_weight + kUndoWeight) {
      name = "redo";
      const bool done = w.edits.Redo().has_value();
      now = Programme(*w.data);
      ASSERT_EQ(done, !future.empty()) << "move " << i;
      if (done) {
        ASSERT_TRUE(now == future.back()) << "redo of move " << i << " is not exact";
        past.push_back(std::move(before));
        future.pop_back();
        ++redos;
      }
    } else if (draw >= total_weight) {
      name = "undo";
      const bool done = w.edits.Undo().has_value();
      now = Programme(*w.data);
      ASSERT_EQ(done, !past.empty()) << "move " << i;
      if (done) {
        ASSERT_TRUE(now == past.back()) << "undo at move " << i << " is not exact";
        future.push_back(std::move(before));
        past.pop_back();
        ++undos;
      }
    } else {
      int pick = draw;
      const RandomMove* move = &moves.front();
      for (const auto& m : moves) {
        if (pick < m.weight) {
          move = &m;
          break;
        }
        pick -= m.weight;
      }
      name = move->name;
      move->run(w);
      now = Programme(*w.data);
      if (!move->kept_for_undo) {
        // Undo gives back whole parts: one put in order since a step was kept
        // would come back unsorted, so the record starts again from here.
        if (!(now == before)) {
          w.edits.ClearHistory();
          past.clear();
          future.clear();
        }
      } else if (!(now == before)) {
        // A change must have become an undo step, and dropped the redo side.
        ASSERT_TRUE(w.edits.CanUndo()) << name << " at move " << i;
        ASSERT_FALSE(w.edits.CanRedo()) << name << " at move " << i;
        past.push_back(std::move(before));
        if (past.size() > static_cast<size_t>(kHistory)) past.pop_front();
        future.clear();
        ++kept;
      }
    }
    for (const auto& check : checks) {
      const std::string fault = check(*w.data);
      ASSERT_TRUE(fault.empty()) << fault << " after " << name << " at move " << i;
    }
    if (i % 500 == 499 || i == kMoves - 1) {
      DeviceData written = *w.data;
      const std::string path = dir.File("random.dat");
      WriteDataFile(path, written);
      auto back = std::make_unique<DeviceData>();
      ASSERT_TRUE(ReadDataFile(path, *back));
      ASSERT_TRUE(FileContent(*back) == FileContent(*w.data)) << "file round trip at move " << i;
    }
  }
  // Every kind of move ran often enough to mean something.
  EXPECT_GT(kept, kMoves / 10);
  EXPECT_GT(undos, kMoves / 50);
  EXPECT_GT(redos, kMoves / 200);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdits, ::testing::Values(1u, 7u, 2025u));

}  // namespace
}  // namespace varnel::test
