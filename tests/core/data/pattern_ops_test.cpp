/*
 * Tests the pattern record operations on a fresh DeviceData per test, all on pattern kP: clearing,
 * counting, sorting, deleting, shifting times, the record clipboard, pasting and whole-pattern
 * copies. The fixture writes records straight into the pattern's slots. Each test reads slots back
 * to check which records moved, where their tags and comments went, and that times stay within 0
 * to 5999. Out-of-range patterns, slots, counts and base times are checked to leave the data
 * unchanged.
 */
#include "core/data/pattern_ops.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace varnel {
namespace {

constexpr int kP = 9;  // the pattern the tests work on

class PatternOpsTest : public ::testing::Test {
 protected:
  std::unique_ptr<DeviceData> data = std::make_unique<DeviceData>();
  PtnRec& rec(int slot) { return data->Patterns[kP].Records[slot]; }

  // Params[1] holds the slot the record was set in, so a later check can tell whose parameter
  // bytes moved to a slot.
  void Set(int slot, int32_t time, uint8_t target = kTargetSer1, std::string comment = {}) {
    PtnRec& r = rec(slot);
    r.Time = time;
    r.Target = target;
    r.Params[0] = 1;
    r.Params[1] = static_cast<uint8_t>(slot);
    r.Comment = std::move(comment);
  }
  // Times 0, 10, 20, ... and comments r0, r1, ... let each record's origin be read back after a
  // move.
  void Fill(int n) {
    for (int i = 0; i < n; ++i) Set(i, i * 10, kTargetSer1, "r" + std::to_string(i));
  }
  // Both ends are included: Times(0, 4) returns five values.
  std::vector<int32_t> Times(int from, int to) {
    std::vector<int32_t> out;
    for (int i = from; i <= to; ++i) out.push_back(rec(i).Time);
    return out;
  }
};

TEST_F(PatternOpsTest, NewPatternsAreEmptyAndClearKeepsTheTag) {
  for (int p = 0; p < kPatternCount; ++p) EXPECT_EQ(CountRecords(*data, p), 0);
  EXPECT_TRUE(RecordClipboardEmpty(*data));
  EXPECT_EQ(rec(49).Tag, 49);
  Fill(2);
  ClearRecord(*data, kP, 1);
  EXPECT_EQ(rec(1).Target, kTargetEmpty);
  EXPECT_EQ(rec(1).Params[0], 0);
  EXPECT_EQ(rec(1).Comment, "");
  EXPECT_EQ(rec(1).Tag, 1);
  // Slot 50 and pattern kPatternCount lie past the ends. Both calls must change nothing, so the
  // one record left by the clear above still counts.
  ClearRecord(*data, kP, 50);
  ClearRecords(*data, kPatternCount);
  EXPECT_EQ(CountRecords(*data, kP), 1);
  ClearRecords(*data, kP);
  EXPECT_EQ(CountRecords(*data, kP), 0);
}

TEST_F(PatternOpsTest, SortByTimeThenTagWithEmptySlotsLast) {
  Set(0, 300, kTargetContact, "a");
  Set(2, 100, kTargetSer2, "b");
  Set(3, 300, kTargetSer1, "c");
  // A tag below slot 0's own tag 0 makes this record sort ahead of slot 0's record, which has the
  // same time 300.
  rec(3).Tag = -1;
  SortRecords(*data, kP);
  EXPECT_EQ(CountRecords(*data, kP), 3);
  EXPECT_EQ(rec(0).Comment, "b");
  EXPECT_EQ(rec(1).Comment, "c");  // same time, lower tag
  EXPECT_EQ(rec(1).Tag, -1);
  EXPECT_EQ(rec(2).Comment, "a");
  EXPECT_EQ(rec(2).Target, kTargetContact);
  EXPECT_EQ(rec(3).Target, kTargetEmpty);
}

TEST_F(PatternOpsTest, DeleteMovesRecordsUp) {
  Fill(50);
  DeleteRecords(*data, kP, 10, 2);
  EXPECT_EQ(CountRecords(*data, kP), 48);
  // Tags move with their records: slot 10 now holds the record first set in slot 12. The freed
  // last slot is cleared but keeps tag 49, so slots 48 and 49 both carry 49.
  EXPECT_EQ(rec(10).Tag, 12);
  EXPECT_EQ(rec(10).Comment, "r12");
  EXPECT_EQ(rec(48).Tag, 49);
  EXPECT_EQ(rec(49).Tag, 49);
  // Slot 50, slot -1 and a count of 0 each remove nothing.
  for (auto [slot, count] : {std::pair{50, 1}, std::pair{-1, 1}, std::pair{0, 0}}) {
    DeleteRecords(*data, kP, slot, count);
    EXPECT_EQ(CountRecords(*data, kP), 48);
  }
}

TEST_F(PatternOpsTest, ShiftKeepsTimesWithinAPattern) {
  struct Case {
    int32_t time;
    int32_t offset;
    int32_t expected;
  } cases[] = {{5970, 60, 5999}, {5939, 60, 5999}, {30, -30, 0}, {30, -29, 1}, {0, 2147483647, 5999}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.time << " + " << c.offset);
    Set(0, c.time);
    ShiftRecordTimes(*data, kP, 0, c.offset);
    EXPECT_EQ(rec(0).Time, c.expected);
  }
}

TEST_F(PatternOpsTest, ShiftStopsAtTheFirstEmptySlot) {
  Fill(3);
  Set(4, 100);
  ShiftRecordTimes(*data, kP, 1, 5);
  // Slots 1 and 2 move by 5 (10 to 15, 20 to 25). Empty slot 3 stops the shift, so slot 4 keeps
  // 100 although it holds a record.
  EXPECT_EQ(Times(0, 4), (std::vector<int32_t>{0, 15, 25, 0, 100}));
  ShiftRecordTimes(*data, kP, 50, 5);
  EXPECT_EQ(rec(1).Time, 15);
}

TEST_F(PatternOpsTest, ClipboardCopyAndLastTime) {
  EXPECT_EQ(RecordClipboardLastTime(*data), 0);
  Fill(4);
  CopyRecordsToClipboard(*data, kP, 1, 3);
  EXPECT_FALSE(RecordClipboardEmpty(*data));
  EXPECT_EQ(data->RecordClipboard[0].Comment, "r1");
  EXPECT_EQ(data->RecordClipboard[0].Tag, 1);
  // Copying slots 1 to 3 fills clipboard entries 0 to 2, so entry 3 stays empty and the last time
  // is slot 3's 30.
  EXPECT_EQ(data->RecordClipboard[3].Target, kTargetEmpty);
  EXPECT_EQ(RecordClipboardLastTime(*data), 30);
  // A range whose first slot is past its last, and one running past slot 49, are refused and leave
  // the clipboard as it was.
  CopyRecordsToClipboard(*data, kP, 3, 2);
  CopyRecordsToClipboard(*data, kP, 0, 50);
  EXPECT_EQ(data->RecordClipboard[0].Comment, "r1");
}

TEST_F(PatternOpsTest, PasteRebasesOnTheFirstRecordAndStopsBeforePassingTheEnd) {
  Set(0, 100, kTargetSer1, "x");
  Set(1, 200, kTargetSer2, "y");
  Set(2, 400, kTargetContact, "z");
  // The clipboard gets x, y and z at 100, 200 and 400, and they keep their 100 and 300 distances
  // from x once rebased.
  CopyRecordsToClipboard(*data, kP, 0, 2);
  data->Patterns[kP] = Pattern{};
  Fill(2);
  // 5700, 5800 fit; 6000 would pass 5999.
  PasteRecords(*data, kP, 1, 5700);
  EXPECT_EQ(CountRecords(*data, kP), 4);
  EXPECT_EQ(Times(0, 3), (std::vector<int32_t>{0, 5700, 5800, 10}));
  EXPECT_EQ(rec(1).Target, kTargetSer1);
  EXPECT_EQ(rec(2).Target, kTargetSer2);
  EXPECT_EQ(rec(2).Params[1], 1);  // the parameter bytes come along
  EXPECT_EQ(rec(1).Comment, "x");
  // r1 is pushed from slot 1 to slot 3 but takes that slot's tag 3: pasting leaves tags with their
  // slots, unlike delete and sort.
  EXPECT_EQ(rec(3).Comment, "r1");
  EXPECT_EQ(rec(3).Tag, 3);
}

TEST_F(PatternOpsTest, PasteRefusals) {
  Fill(2);
  PasteRecords(*data, kP, 0, 0);  // empty clipboard
  EXPECT_EQ(CountRecords(*data, kP), 2);
  CopyRecordsToClipboard(*data, kP, 1, 1);
  // Slot 50, a base time of -1 and a base of 6000 are each refused, though the clipboard now holds
  // a record.
  PasteRecords(*data, kP, 50, 0);
  PasteRecords(*data, kP, 0, -1);
  PasteRecords(*data, kP, 0, 6000);
  EXPECT_EQ(CountRecords(*data, kP), 2);
  Fill(50);
  // On a full pattern, a paste at slot 49 overwrites that slot alone, and slot 48 keeps its 480.
  PasteRecords(*data, kP, 49, 7);
  EXPECT_EQ(rec(48).Time, 480);
  EXPECT_EQ(rec(49).Time, 7);
}

TEST_F(PatternOpsTest, CopyPattern) {
  Fill(3);
  // The first argument is the destination and the second the source, as the copy into pattern 0
  // shows. Copying a pattern onto itself changes nothing.
  CopyPattern(*data, kP, kP);
  EXPECT_EQ(CountRecords(*data, kP), 3);
  CopyPattern(*data, 0, kP);
  EXPECT_EQ(CountRecords(*data, 0), 3);
  EXPECT_EQ(data->Patterns[0].Records[2].Comment, "r2");
  // An out-of-range source leaves the destination as it was. kNoSource clears the destination and,
  // like ClearRecord, keeps its tags.
  CopyPattern(*data, 0, kPatternCount);
  EXPECT_EQ(CountRecords(*data, 0), 3);
  data->Patterns[kP].Records[0].Tag = 33;
  CopyPattern(*data, kP, kNoSource);
  EXPECT_EQ(CountRecords(*data, kP), 0);
  EXPECT_EQ(rec(0).Tag, 33);
}

}  // namespace
}  // namespace varnel
