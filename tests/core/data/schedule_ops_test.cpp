/*
 * Tests the schedule entry operations on a fresh DeviceData: counting, clearing, inserting,
 * deleting, moving, sorting, and SetSchDates on a single entry. The fixture appends entries
 * through Add, which stores each entry's mark in both TableNo and DayStates[0]. Marks reads the
 * used entries back in position order, so each test sees where entries went and that their day
 * states went with them. The table holds 200 entries, and out-of-range positions are checked to
 * change nothing.
 */
#include "core/data/schedule_ops.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace varnel {
namespace {

class ScheduleOpsTest : public ::testing::Test {
 protected:
  std::unique_ptr<DeviceData> data = std::make_unique<DeviceData>();

  // Appends a used entry; the table number marks it so the order can be read back.
  void Add(int32_t kind, int y, int m, int d, int32_t mark, double time_of_day = 0.0) {
    // Writes at the used count, which is the first free position only while the used entries have
    // no gap before it.
    SchItem& e = data->Schedule[CountSchItems(*data)];
    e.Kind = kind;
    // Every-year entries store year fields of 0 but still get a full encoded date, built in year
    // 2000.
    const int year = kind == kSchEveryYear ? 2000 : y;
    e.StartYear = e.EndYear = static_cast<uint16_t>(kind == kSchEveryYear ? 0 : y - 2000);
    e.StartMonth = e.EndMonth = static_cast<uint16_t>(m);
    e.StartDay = e.EndDay = static_cast<uint16_t>(d);
    // time_of_day is added to the encoded date. Among dated entries on the same day, the larger
    // value sorts later.
    e.StartDate = e.EndDate = EncodeDate(year, m, d) + time_of_day;
    e.TableNo = mark;
    e.DayStates[0] = mark;
  }
  void AddMarked(int n) {
    // All n entries share one date, so only their marks 0..n-1 tell them apart.
    for (int i = 0; i < n; ++i) Add(kSchDated, 2024, 1, 1, i);
  }
  std::vector<int32_t> Marks() const {
    std::vector<int32_t> out;
    for (const auto& e : data->Schedule) {
      if (e.Kind != kSchEmpty) out.push_back(e.TableNo);
    }
    return out;
  }
};

TEST_F(ScheduleOpsTest, CountsEveryUsedEntryEvenBehindAGap) {
  EXPECT_EQ(CountSchItems(*data), 0);
  AddMarked(2);
  // A used entry at position 150, behind empty positions 2 to 149, still counts.
  data->Schedule[150].Kind = kSchEveryYear;
  EXPECT_EQ(CountSchItems(*data), 3);
}

TEST_F(ScheduleOpsTest, ClearSchItemByPosition) {
  AddMarked(2);
  // Positions 200 and -1 lie outside the table and are ignored.
  ClearSchItem(*data, 200);
  ClearSchItem(*data, -1);
  EXPECT_EQ(CountSchItems(*data), 2);
  ClearSchItem(*data, 1);
  EXPECT_EQ(Marks(), (std::vector<int32_t>{0}));
  // Clearing empties the kind and resets TableNo to -1 but leaves the date fields, so StartMonth
  // is still 1.
  EXPECT_EQ(data->Schedule[1].TableNo, -1);
  EXPECT_EQ(data->Schedule[1].StartMonth, 1);
}

TEST_F(ScheduleOpsTest, InsertOpensAnEntryInFrontOfAUsedOne) {
  AddMarked(4);
  SchItem* item = InsertSchItem(*data, 3);
  // The returned pointer is the opened position itself, and the entry that stood there moves to
  // position 4.
  ASSERT_EQ(item, &data->Schedule[3]);
  EXPECT_EQ(item->Kind, kSchDated);
  EXPECT_EQ(item->StartDate, 0.0);
  EXPECT_EQ(item->TableNo, -1);
  EXPECT_EQ(item->DayStates[0], 0);
  EXPECT_EQ(Marks(), (std::vector<int32_t>{0, 1, 2, -1, 3}));
  // The day states travel with the entry.
  EXPECT_EQ(data->Schedule[4].DayStates[0], 3);
}

TEST_F(ScheduleOpsTest, InsertRefusals) {
  struct Case {
    int used;
    int pos;
  } cases[] = {{3, 3}, {3, 7}, {3, -1}, {0, 0}, {200, 199}, {200, 0}, {199, 199}};
  // Insertion needs a position in front of a used entry and room at the end. A position equal to
  // the used count, past it or negative, an empty table and a full one of 200 entries are each
  // refused with a null result.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "used " << c.used << " pos " << c.pos);
    data = std::make_unique<DeviceData>();
    AddMarked(c.used);
    EXPECT_EQ(InsertSchItem(*data, c.pos), nullptr);
    EXPECT_EQ(CountSchItems(*data), c.used);
    if (c.used == 200) {
      EXPECT_EQ(data->Schedule[199].TableNo, 199);  // nothing pushed out
    }
  }
}

TEST_F(ScheduleOpsTest, DeleteMovesTheRestUpAndClearsTheLastEntry) {
  AddMarked(3);
  // Entry 199 is used behind a gap. Deleting moves the whole rest of the table up, so it lands at
  // 198.
  data->Schedule[199].Kind = kSchDated;
  data->Schedule[199].TableNo = 99;
  DeleteSchItem(*data, 1);
  EXPECT_EQ(data->Schedule[0].TableNo, 0);
  EXPECT_EQ(data->Schedule[1].TableNo, 2);
  EXPECT_EQ(data->Schedule[1].DayStates[0], 2);
  EXPECT_EQ(data->Schedule[2].Kind, kSchEmpty);
  EXPECT_EQ(data->Schedule[198].TableNo, 99);
  EXPECT_EQ(data->Schedule[199].Kind, kSchEmpty);

  // -1 and 200 are refused, and the three used entries, marked 0, 2 and 99, stay.
  for (int pos : {-1, 200}) {
    DeleteSchItem(*data, pos);
    EXPECT_EQ(CountSchItems(*data), 3);
  }
}

TEST_F(ScheduleOpsTest, MoveUpAndDown) {
  struct Case {
    bool up;
    int pos;
    int result;
    std::vector<int32_t> marks;
  } cases[] = {
      {true, 0, 0, {0, 1, 2}},  {true, 2, 1, {0, 2, 1}},   {true, 3, 3, {0, 1, 2}},
      {true, -1, -1, {0, 1, 2}}, {false, 2, 2, {0, 1, 2}}, {false, 0, 1, {1, 0, 2}},
      {false, -1, -1, {0, 1, 2}}, {false, 150, 150, {0, 1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.up ? "up " : "down ") << c.pos);
    data = std::make_unique<DeviceData>();
    AddMarked(3);
    // Each move returns the entry's new position, or the given position unchanged when no move is
    // possible. That happens moving up from 0, from the empty position 3 or from -1, and moving
    // down from the last used entry 2, from -1 or from 150.
    EXPECT_EQ(c.up ? MoveSchItemUp(*data, c.pos) : MoveSchItemDown(*data, c.pos), c.result);
    EXPECT_EQ(Marks(), c.marks);
  }
}

TEST_F(ScheduleOpsTest, SortPutsDatedEntriesFirstThenEveryYearByMonthAndDay) {
  Add(kSchEveryYear, 0, 12, 1, 0);
  Add(kSchDated, 2024, 5, 1, 1);
  Add(kSchEveryYear, 0, 3, 15, 2);
  Add(kSchDated, 2023, 1, 10, 3);
  SortSchedule(*data);
  // Dated entries come first by date, 2023-01-10 before 2024-05-01, then every-year entries by
  // month and day, March 15 before December 1.
  EXPECT_EQ(Marks(), (std::vector<int32_t>{3, 1, 2, 0}));
}

TEST_F(ScheduleOpsTest, SortIsTheExchangeSortAndNotStable) {
  // Entries 0 and 1 are equal; exchanging entry 0 with the earlier entry 2
  // puts them in reverse order, which a stable sort would not.
  Add(kSchDated, 2024, 5, 1, 0);
  Add(kSchDated, 2024, 5, 1, 1);
  Add(kSchDated, 2023, 1, 1, 2);
  SortSchedule(*data);
  EXPECT_EQ(Marks(), (std::vector<int32_t>{2, 1, 0}));
}

TEST_F(ScheduleOpsTest, SortComparesTheTimeOfDayOfDatedEntriesOnly) {
  Add(kSchDated, 2024, 5, 1, 0, 0.5);
  Add(kSchDated, 2024, 5, 1, 1, 0.25);
  // Every-year entries compare month and day only, whatever their year.
  SchItem& a = data->Schedule[2];
  Add(kSchEveryYear, 0, 6, 2, 2);
  a.StartDate = EncodeDate(1999, 6, 2);
  Add(kSchEveryYear, 0, 6, 1, 3);
  // If the year counted, 1999-06-02 would come before 2030-06-01, yet the result puts June 1
  // first.
  data->Schedule[3].StartDate = EncodeDate(2030, 6, 1);
  SortSchedule(*data);
  EXPECT_EQ(Marks(), (std::vector<int32_t>{1, 0, 3, 2}));
}

TEST_F(ScheduleOpsTest, SortLeavesEntriesBehindTheUsedCountAlone) {
  Add(kSchDated, 2024, 5, 1, 0);
  // A gap: only positions 0..n-1 take part, n being the used count.
  data->Schedule[5] = data->Schedule[0];
  // The used count is 2 here, so only positions 0 and 1 are sorted. Entry 5 has the earlier date
  // and would move ahead of entry 0 if it took part.
  data->Schedule[5].StartDate = EncodeDate(2000, 1, 1);
  data->Schedule[5].TableNo = 5;
  SortSchedule(*data);
  EXPECT_EQ(data->Schedule[0].TableNo, 0);
  EXPECT_EQ(data->Schedule[1].Kind, kSchEmpty);
  EXPECT_EQ(data->Schedule[5].TableNo, 5);
}

TEST(SetSchDates, WritesBothCopiesOfTheDates) {
  struct Case {
    SchDay start, end;
    uint16_t start_year, end_year;
    DateValue start_date, end_date;
  } cases[] = {
      {{2024, 4, 1}, {2025, 9, 30}, 24, 25, EncodeDate(2024, 4, 1), EncodeDate(2025, 9, 30)},
      {{2000, 12, 1}, {2000, 1, 10}, 0, 0, EncodeDate(2000, 12, 1), EncodeDate(2000, 1, 10)},
      // February 29 of a common year: the fields keep it, the dates move in.
      {{2023, 2, 29}, {2023, 2, 29}, 23, 23, EncodeDate(2023, 3, 1), EncodeDate(2023, 2, 28)},
  };
  for (const auto& c : cases) {
    SchItem e;
    // Year fields store the year less 2000 (2024 as 24), and an end earlier than the start is
    // stored as given.
    SetSchDates(e, c.start, c.end);
    EXPECT_EQ(e.StartDate, c.start_date);
    EXPECT_EQ(e.EndDate, c.end_date);
    EXPECT_EQ(e.StartYear, c.start_year);
    EXPECT_EQ(e.EndYear, c.end_year);
    EXPECT_EQ(e.StartMonth, c.start.month);
    EXPECT_EQ(e.StartDay, c.start.day);
    EXPECT_EQ(e.EndMonth, c.end.month);
    EXPECT_EQ(e.EndDay, c.end.day);
  }
}

TEST(SetSchDates, AnImpossibleDayChangesNothing) {
  SchItem e;
  SetSchDates(e, {2024, 4, 1}, {2024, 9, 30});
  const SchItem before = e;
  // No field takes the valid start {2024, 5, 1} when the end day is impossible, and a month of 13
  // is refused the same way.
  EXPECT_THROW(SetSchDates(e, {2024, 5, 1}, {2024, 4, 31}), DateConvertError);
  EXPECT_THROW(SetSchDates(e, {2024, 13, 1}, {2024, 12, 31}), DateConvertError);
  EXPECT_EQ(e.StartDate, before.StartDate);
  EXPECT_EQ(e.EndDate, before.EndDate);
  EXPECT_EQ(e.StartMonth, before.StartMonth);
  EXPECT_EQ(e.EndDay, before.EndDay);
}

}  // namespace
}  // namespace varnel
