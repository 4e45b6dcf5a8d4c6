/*
 * Tests the time table step operations on table kT of a fresh DeviceData: counting, clearing,
 * sorting, deleting, shifting clock times, the step clipboard, pasting and whole-table copies. The
 * fixture writes steps straight into slots and reads back kinds, times, tags and comments to see
 * which steps moved. Clock steps hold seconds of the day, kept within 0 to 86399. Sun steps hold
 * an offset that shifting and pasting leave alone. Tags move with steps in sort and delete but
 * stay with their slots on paste, and out-of-range tables, slots and counts are checked to change
 * nothing.
 */
#include "core/data/table_ops.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace varnel {
namespace {

constexpr int kT = 5;  // the table the tests work on

// Seconds since midnight: Hms(10, 1, 30) is 36090.
int Hms(int h, int m, int s = 0) {
  return h * 3600 + m * 60 + s;
}

class TableOpsTest : public ::testing::Test {
 protected:
  std::unique_ptr<DeviceData> data = std::make_unique<DeviceData>();
  TimeTable& table() { return data->Tables[kT]; }
  TblStep& step(int slot) { return table().Steps[slot]; }

  void Set(int slot, uint8_t kind, int32_t time, int16_t pattern = 0, std::string comment = {}) {
    TblStep& s = step(slot);
    s.Kind = kind;
    s.Time = time;
    s.PatternNo = pattern;
    s.Comment = std::move(comment);
  }
  // Used clock steps 00:00:01, 00:00:02, ... in slots 0..n-1, pattern = slot.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) Set(i, kStepClock, i + 1, static_cast<int16_t>(i), "c" + std::to_string(i));
  }
  // Both ends are included, as in Times below.
  std::vector<int32_t> Tags(int from, int to) {
    std::vector<int32_t> out;
    for (int i = from; i <= to; ++i) out.push_back(step(i).Tag);
    return out;
  }
  std::vector<int32_t> Times(int from, int to) {
    std::vector<int32_t> out;
    for (int i = from; i <= to; ++i) out.push_back(step(i).Time);
    return out;
  }
};

TEST_F(TableOpsTest, NewDataSetHasEmptyTablesWithSlotTags) {
  for (int t = 0; t < kTableCount; ++t) EXPECT_EQ(CountSteps(*data, t), 0);
  // A new table's tags equal the slot numbers, up to 99 in the last of its 100 slots.
  EXPECT_EQ(Tags(0, 2), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(step(99).Tag, 99);
  EXPECT_TRUE(StepClipboardEmpty(*data));
  // Tables -1 and kTableCount lie outside the data and count as empty.
  EXPECT_EQ(CountSteps(*data, -1), 0);
  EXPECT_EQ(CountSteps(*data, kTableCount), 0);
}

TEST_F(TableOpsTest, ClearKeepsTheTag) {
  Fill(3);
  step(1).Tag = 42;
  ClearStep(*data, kT, 1);
  EXPECT_EQ(step(1).Kind, kStepUnset);
  EXPECT_EQ(step(1).Time, 0);
  // A cleared step gets PatternNo -1, not 0, while its tag 42 stays.
  EXPECT_EQ(step(1).PatternNo, -1);
  EXPECT_EQ(step(1).Comment, "");
  EXPECT_EQ(step(1).Tag, 42);
  // Slot 100 and table kTableCount are ignored, leaving two steps.
  ClearStep(*data, kT, 100);
  ClearStep(*data, kTableCount, 0);
  EXPECT_EQ(CountSteps(*data, kT), 2);
  ClearSteps(*data, kT);
  EXPECT_EQ(CountSteps(*data, kT), 0);
  // ClearSteps keeps the tags too.
  EXPECT_EQ(step(1).Tag, 42);
}

TEST_F(TableOpsTest, SortPutsSunStepsFirstThenClockStepsByTime) {
  Set(0, kStepClock, Hms(9, 0));
  Set(1, kStepSunsetPlus, Hms(0, 30));
  Set(2, kStepClock, Hms(8, 0));
  Set(3, kStepSunriseMinus, Hms(0, 10));
  Set(4, kStepSunrisePlus, Hms(0, 5));
  // Slot 5 is left unset between used slots. Sorting draws slot 6's step forward and puts the
  // unset slot last.
  Set(6, kStepSunsetMinus, Hms(0, 1));
  step(6).Comment = "sunset -";
  SortSteps(*data, kT);
  // Sun steps come first in the order sunrise minus, sunrise plus, sunset minus, sunset plus,
  // ahead of clock steps, whatever their offsets.
  const uint8_t kinds[] = {kStepSunriseMinus, kStepSunrisePlus, kStepSunsetMinus, kStepSunsetPlus,
                           kStepClock,        kStepClock,       kStepUnset};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(step(i).Kind, kinds[i]) << "slot " << i;
  // Tags travel with their steps, so they show where each sorted step came from: for example, the
  // sunrise-minus step came from slot 3.
  EXPECT_EQ(Tags(0, 5), (std::vector<int32_t>{3, 4, 6, 1, 2, 0}));
  EXPECT_EQ(step(2).Comment, "sunset -");
  EXPECT_EQ(step(4).Time, Hms(8, 0));
  EXPECT_EQ(step(5).Time, Hms(9, 0));
}

TEST_F(TableOpsTest, SortOrdersTiesAndSunGroupsByTag) {
  // Same clock time and same sun kind: tag order decides, not slot order or offset.
  Set(0, kStepClock, Hms(7, 0), 0, "late tag");
  step(0).Tag = 9;
  Set(1, kStepClock, Hms(7, 0), 0, "early tag");
  step(1).Tag = 8;
  Set(2, kStepSunrisePlus, Hms(1, 0));
  step(2).Tag = 3;
  Set(3, kStepSunrisePlus, Hms(0, 1));
  step(3).Tag = 4;
  // An unknown kind k sorts by k - 100 and is kept.
  Set(4, 7, 0);
  SortSteps(*data, kT);
  EXPECT_EQ(step(0).Kind, 7);
  // The two sunrise-plus steps follow tag order, 3 then 4, so the one-hour offset comes before the
  // one-second one.
  EXPECT_EQ(Times(1, 2), (std::vector<int32_t>{Hms(1, 0), Hms(0, 1)}));
  // At the same 07:00, the step with tag 8 precedes the one with tag 9, though it sat in the later
  // slot.
  EXPECT_EQ(step(3).Comment, "early tag");
  EXPECT_EQ(step(4).Comment, "late tag");
}

TEST_F(TableOpsTest, DeleteMovesTagsUpAndClearsTheEnd) {
  Fill(12);
  DeleteSteps(*data, kT, 10, 3);
  // Only slots 10 and 11 held steps; the third round removes an unset slot.
  EXPECT_EQ(CountSteps(*data, kT), 10);
  data = std::make_unique<DeviceData>();
  Fill(100);
  DeleteSteps(*data, kT, 10, 3);
  EXPECT_EQ(CountSteps(*data, kT), 97);
  // With 100 steps, each of the three rounds moves the rest up one. Slot 10 then holds the step
  // first in slot 13 (time 14), and each freed last slot keeps tag 99, so slots 96 to 99 all carry
  // it.
  EXPECT_EQ(step(10).Tag, 13);
  EXPECT_EQ(step(10).Time, 14);
  EXPECT_EQ(step(95).Tag, 98);
  EXPECT_EQ(Tags(96, 99), (std::vector<int32_t>{99, 99, 99, 99}));
  for (int i = 97; i < 100; ++i) EXPECT_EQ(step(i).Kind, kStepUnset);
}

TEST_F(TableOpsTest, DeleteEdgeArguments) {
  struct Case {
    int slot;
    int count;
    int left;
  } cases[] = {{0, 0, 12}, {0, -2, 12}, {100, 1, 12}, {-1, 1, 12}, {11, 1, 11}, {2, 1000, 2}, {3, 4, 8}};
  // A count of 0 or below, or slot 100 or -1, removes nothing. A count past the used steps stops
  // at the end, as 1000 from slot 2 leaves two.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " count " << c.count);
    data = std::make_unique<DeviceData>();
    Fill(12);
    DeleteSteps(*data, kT, c.slot, c.count);
    EXPECT_EQ(CountSteps(*data, kT), c.left);
  }
  data = std::make_unique<DeviceData>();
  Fill(100);
  // On a full table, deleting 5 from slot 99 removes only that one step, and the slot keeps its
  // tag 99.
  DeleteSteps(*data, kT, 99, 5);
  EXPECT_EQ(CountSteps(*data, kT), 99);
  EXPECT_EQ(step(99).Tag, 99);
}

TEST_F(TableOpsTest, ShiftMovesClockStepsWithinTheDay) {
  struct Case {
    int32_t time;
    int32_t offset;
    int32_t expected;
  } cases[] = {{Hms(23, 30), 3600, 86399}, {Hms(1, 0), -7200, 0},  {Hms(1, 0), -3600, 0},
               {Hms(10, 0), 90, Hms(10, 1, 30)}, {86399, 2147483647, 86399}, {5, -2147483647 - 1, 0}};
  // Clock times clamp to 0..86399: 23:30 plus an hour gives 86399, 01:00 minus two hours gives 0,
  // and the extreme offsets must not wrap around.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " + " << c.offset);
    Set(0, kStepSunrisePlus, 600);
    Set(1, kStepClock, c.time);
    ShiftStepTimes(*data, kT, 0, c.offset);
    // The sun step at slot 0 keeps its 600 offset, though the shift starts there.
    EXPECT_EQ(step(0).Time, 600);
    EXPECT_EQ(step(1).Time, c.expected);
  }
}

TEST_F(TableOpsTest, ShiftStartsAtTheSlotAndStopsAtTheFirstUnsetStep) {
  Fill(3);
  Set(4, kStepClock, 100);
  ShiftStepTimes(*data, kT, 1, 10);
  // From slot 1, times 2 and 3 become 12 and 13. Unset slot 3 ends the shift, so slot 4 keeps 100.
  EXPECT_EQ(Times(0, 2), (std::vector<int32_t>{1, 12, 13}));
  EXPECT_EQ(step(4).Time, 100);
  // Start slots 100 and -1 are ignored.
  ShiftStepTimes(*data, kT, 100, 10);
  ShiftStepTimes(*data, kT, -1, 10);
  EXPECT_EQ(Times(0, 2), (std::vector<int32_t>{1, 12, 13}));
}

TEST_F(TableOpsTest, CopyToClipboardTakesTheRangeWithTagsAndComments) {
  Fill(6);
  Set(3, kStepUnset, 0);
  // The range 2..4 includes both ends and copies the unset slot 3 as it is. Clipboard entry 3
  // stays unset, and the last time is slot 4's 5.
  CopyStepsToClipboard(*data, kT, 2, 4);
  const auto& clip = data->StepClipboard;
  EXPECT_EQ(clip[0].Time, 3);
  EXPECT_EQ(clip[0].Tag, 2);
  EXPECT_EQ(clip[0].Comment, "c2");
  EXPECT_EQ(clip[1].Kind, kStepUnset);  // copied as it is
  EXPECT_EQ(clip[2].Time, 5);
  EXPECT_EQ(clip[3].Kind, kStepUnset);
  EXPECT_EQ(StepClipboardLastTime(*data), 5);

  // A first slot past the last, a last slot past 99, both past 99 and a negative first are each
  // refused, so entry 0 still holds time 3.
  for (auto [first, last] : {std::pair{5, 4}, std::pair{0, 100}, std::pair{100, 100}, std::pair{-1, 3}}) {
    CopyStepsToClipboard(*data, kT, first, last);
    EXPECT_EQ(clip[0].Time, 3) << first << ".." << last;
  }
}

TEST_F(TableOpsTest, ClipboardLastTimeLooksAtClockStepsOnly) {
  EXPECT_EQ(StepClipboardLastTime(*data), 0);
  Set(0, kStepClock, 50);
  Set(1, kStepSunsetPlus, 70);
  CopyStepsToClipboard(*data, kT, 0, 1);
  EXPECT_FALSE(StepClipboardEmpty(*data));
  // Only the clock step at 50 counts, not the sunset step's 70.
  EXPECT_EQ(StepClipboardLastTime(*data), 50);
  CopyStepsToClipboard(*data, kT, 1, 1);
  // A clipboard holding only a sun step has no clock time and reports 0.
  EXPECT_EQ(StepClipboardLastTime(*data), 0);
}

TEST_F(TableOpsTest, PasteRebasesClockStepsAndInsertsThem) {
  Set(0, kStepClock, Hms(10, 0), 1, "ten");
  Set(1, kStepClock, Hms(10, 30), 2, "half past");
  Set(2, kStepSunsetPlus, 600, 3, "sun");
  CopyStepsToClipboard(*data, kT, 0, 2);
  data->Tables[kT] = TimeTable{};
  Fill(5);
  // Clock steps rebase on the first clock step: 10:00 becomes 12:00 and 10:30 becomes 12:30, while
  // the sun step keeps its 600. The three inserted steps push the old steps in slots 2 to 4 (times
  // 3, 4, 5) down to slots 5 to 7.
  PasteSteps(*data, kT, 2, Hms(12, 0));
  EXPECT_EQ(CountSteps(*data, kT), 8);
  EXPECT_EQ(Times(0, 7), (std::vector<int32_t>{1, 2, Hms(12, 0), Hms(12, 30), 600, 3, 4, 5}));
  EXPECT_EQ(step(4).Kind, kStepSunsetPlus);
  EXPECT_EQ(step(4).PatternNo, 3);
  EXPECT_EQ(step(5).PatternNo, 2);
  // Tags stay with their slots; comments come from the clipboard or move with their steps.
  EXPECT_EQ(Tags(0, 7), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(step(2).Comment, "ten");
  EXPECT_EQ(step(4).Comment, "sun");
  EXPECT_EQ(step(5).Comment, "c2");
}

TEST_F(TableOpsTest, PasteStopsAtTheFirstStepThatLeavesTheDay) {
  Set(0, kStepSunriseMinus, 60);
  Set(1, kStepClock, Hms(1, 0));
  Set(2, kStepClock, Hms(3, 0));
  Set(3, kStepClock, Hms(2, 0));
  CopyStepsToClipboard(*data, kT, 0, 3);
  data->Tables[kT] = TimeTable{};
  // Rebased on the first clock step: 23:00, then 25:00 stops the paste.
  PasteSteps(*data, kT, 0, Hms(23, 0));
  // The sunrise step ahead of the clock steps is still pasted, so two steps land. 02:00, which
  // would become 24:00, comes after the stop and is not pasted.
  EXPECT_EQ(CountSteps(*data, kT), 2);
  EXPECT_EQ(Times(0, 1), (std::vector<int32_t>{60, Hms(23, 0)}));

  data->Tables[kT] = TimeTable{};
  PasteSteps(*data, kT, 0, -1);  // the first clock step itself would leave the day
  EXPECT_EQ(CountSteps(*data, kT), 1);
}

TEST_F(TableOpsTest, PasteAtTheLastSlotOfAFullTableOverwritesItOnly) {
  Set(0, kStepClock, 10, 1);
  Set(1, kStepClock, 20, 1);
  CopyStepsToClipboard(*data, kT, 0, 1);
  Fill(100);
  // With the table full, only slot 99 is written, with the first clipboard step rebased to 500.
  // Slot 98 keeps 99, and nothing is pushed out.
  PasteSteps(*data, kT, 99, 500);
  EXPECT_EQ(step(98).Time, 99);
  EXPECT_EQ(step(99).Time, 500);
  EXPECT_EQ(step(99).PatternNo, 1);
  EXPECT_EQ(CountSteps(*data, kT), 100);

  // Slots 100 and -1 are refused.
  PasteSteps(*data, kT, 100, 0);
  PasteSteps(*data, kT, -1, 0);
  EXPECT_EQ(step(0).Time, 1);
}

TEST_F(TableOpsTest, PasteWithoutClockStepsKeepsOffsets) {
  Set(0, kStepSunsetMinus, 300);
  CopyStepsToClipboard(*data, kT, 0, 0);
  // With no clock step in the clipboard, the 05:00 base time goes unused and the offset 300 stays.
  PasteSteps(*data, kT, 1, Hms(5, 0));
  EXPECT_EQ(step(1).Kind, kStepSunsetMinus);
  EXPECT_EQ(step(1).Time, 300);
}

TEST_F(TableOpsTest, CopyTable) {
  Fill(3);
  step(0).Tag = 77;
  data->Tables[7].Steps[50].Kind = kStepClock;
  // CopyTable takes the destination first and the source second. A table copied onto itself keeps
  // its steps and tags.
  CopyTable(*data, kT, kT);
  EXPECT_EQ(CountSteps(*data, kT), 3);
  EXPECT_EQ(step(0).Tag, 77);

  // Table 7's step at slot 50 is overwritten along with the rest, leaving three steps, and the
  // tags are copied with the steps.
  CopyTable(*data, 7, kT);
  EXPECT_EQ(CountSteps(*data, 7), 3);
  EXPECT_EQ(data->Tables[7].Steps[0].Tag, 77);
  EXPECT_EQ(data->Tables[7].Steps[2].Comment, "c2");

  // An out-of-range index on either side changes nothing.
  for (int bad : {kTableCount, -2}) {
    CopyTable(*data, 7, bad);
    CopyTable(*data, bad, kT);
    EXPECT_EQ(CountSteps(*data, 7), 3);
  }
  // kNoSource clears the destination but keeps its tags, so slot 0 still carries 77.
  CopyTable(*data, kT, kNoSource);
  EXPECT_EQ(CountSteps(*data, kT), 0);
  EXPECT_EQ(step(0).Tag, 77);
}

}  // namespace
}  // namespace varnel
