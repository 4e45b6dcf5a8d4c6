/*
 * Checks the comparison of a programme with what a device holds. CompareOnDevice first puts side a
 * in the form a send leaves it: unset steps and entries are packed out and steps are put in send
 * order. It then compares only the fields the device stores, as the device stores them.
 * CompareAsHeld takes both sides as they stand. Each DeviceDifference names the part, table, row
 * and differing fields, and DifferenceText renders it between two side labels.
 */
#include "core/tools/device_compare.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/data/schedule_ops.h"

namespace varnel {
namespace {

// Two tables of two steps, a pattern of two records, three entries; as a
// device holds it, so it is the same on both sides.
std::unique_ptr<DeviceData> Small() {
  auto d = std::make_unique<DeviceData>();
  for (int i = 0; i < 3; ++i) {
    SchItem& e = d->Schedule[i];
    e.Kind = kSchDated;
    SetSchDates(e, {2026, 1, 1}, {2026, 12, 31});
    e.WeekdayMask = 0x3E;
    e.TableNo = i % 2;
  }
  for (int t = 0; t < 2; ++t) {
    for (int s = 0; s < 2; ++s) {
      TblStep& st = d->Tables[t].Steps[s];
      st.Kind = kStepClock;
      // Step s of each table is at 07:30:0s, so the two steps lie one second apart and both use
      // pattern index 0, shown as パターン1.
      st.Time = 7 * 3600 + 30 * 60 + s;
      st.PatternNo = 0;
    }
  }
  for (int r = 0; r < 2; ++r) {
    d->Patterns[0].Records[r].Target = kTargetSer1;
    d->Patterns[0].Records[r].Time = r;
  }
  return d;
}

std::vector<std::string> Lines(const DeviceData& a, const DeviceData& b,
                               const ProgrammeParts& parts = ProgrammeParts::All()) {
  std::vector<std::string> lines;
  // Side a is rendered with the sent label and side b with the received label, so each line reads
  // 送信 ... / 受信 ....
  for (const auto& d : CompareOnDevice(a, b, parts)) lines.push_back(DifferenceText(d, kSentLabel, kReceivedLabel));
  return lines;
}

TEST(DeviceCompare, EveryFieldTheDeviceKeepsIsComparedAsTheProgramHoldsIt) {
  struct Case {
    const char* name;
    std::function<void(DeviceData&)> programme;  // changes to side a
    std::function<void(DeviceData&)> device;     // changes to side b
    std::vector<std::string> lines;
  };
  const auto none = [](DeviceData&) {};
  // Numbers in the text are one-based: Tables[0] is 時間表1, PatternNo 77 is パターン78 and Schedule[1]
  // is スケジュール2. The area 13 in the settings line is Small's own value.
  const Case cases[] = {
      {"nothing", none, none, {}},
      {"a step's time", none, [](DeviceData& d) { d.Tables[1].Steps[0].Time += 60; },
       {"時間表2 ステップ1: 送信 07:30:00 / 受信 07:31:00"}},
      {"a step's kind and pattern", none,
       [](DeviceData& d) {
         // Only the differing fields are written, here the kind and the pattern; the time is equal
         // and left out.
         d.Tables[0].Steps[1].Kind = kStepSunsetPlus;
         d.Tables[0].Steps[1].PatternNo = -1;
       },
       {"時間表1 ステップ2: 送信 時刻 パターン1 / 受信 日入 + パターンなし"}},
      {"a table one step shorter on the device", none, [](DeviceData& d) { ClearStep(d.Tables[0].Steps[1]); },
       {"時間表1 ステップ2: 送信 時刻 07:30:01 パターン1 / 受信 なし"}},
      // A step set to 未設定 between others: the send packs the steps, so
      // the device must hold the step after it in its place.
      {"a gap in the programme's table",
       [](DeviceData& d) {
         // Row 3 holds a copy of row 2 moved to 08:00, and row 2 is cleared. Packing moves the
         // 08:00 step up to row 2, where the device still has 07:30:01.
         d.Tables[0].Steps[2] = d.Tables[0].Steps[1];
         d.Tables[0].Steps[2].Time = 8 * 3600;
         ClearStep(d.Tables[0].Steps[1]);
       },
       none, {"時間表1 ステップ2: 送信 08:00:00 / 受信 07:30:01"}},
      {"a gap in the programme's schedule", [](DeviceData& d) { ClearSchItem(d.Schedule[1]); }, none,
       {"スケジュール2: 送信 時間表1 / 受信 時間表2",
        "スケジュール3: 送信 なし / 受信 年指定 2026/01/01 2026/12/31 曜日月火水木金 祝日なし 時間表1"}},
      {"a record's parameter", none, [](DeviceData& d) { d.Patterns[0].Records[1].Params[15] = 0x0D; },
       {"パターン1 レコード2: 送信 00000000000000000000000000000000 / 受信 0000000000000000000000000000000D"}},
      {"a record's target", none, [](DeviceData& d) { d.Patterns[0].Records[0].Target = 3; },
       {"パターン1 レコード1: 送信 シリアル1送出 / 受信 対象3"}},
      {"an entry's table", none, [](DeviceData& d) { d.Schedule[2].TableNo = -1; },
       {"スケジュール3: 送信 時間表1 / 受信 時間表なし"}},
      {"an entry's marks", none,
       [](DeviceData& d) {
         // 0x41 shows as Sunday and Saturday, and the two holiday bits as 祝日祝後.
         d.Schedule[0].WeekdayMask = 0x41;
         d.Schedule[0].HolidayMask = kHolidayBit | kDayAfterHolidayBit;
       },
       {"スケジュール1: 送信 曜日月火水木金 祝日なし / 受信 曜日日土 祝日祝後"}},
      {"one entry more on the device", none, [](DeviceData& d) { d.Schedule[3] = d.Schedule[0]; },
       {"スケジュール4: 送信 なし / 受信 年指定 2026/01/01 2026/12/31 曜日月火水木金 祝日なし 時間表1"}},
      // The full year: a year the device cannot keep is not the year it
      // would keep instead.
      {"a year before 2000", [](DeviceData& d) { SetSchDates(d.Schedule[1], {1999, 1, 1}, {2026, 12, 31}); },
       [](DeviceData& d) { SetSchDates(d.Schedule[1], {2099, 1, 1}, {2026, 12, 31}); },
       {"スケジュール2: 送信 1999/01/01 / 受信 2099/01/01"}},
      {"a year after 2099", [](DeviceData& d) { SetSchDates(d.Schedule[1], {2026, 1, 1}, {2100, 12, 31}); },
       [](DeviceData& d) { SetSchDates(d.Schedule[1], {2026, 1, 1}, {2000, 12, 31}); },
       {"スケジュール2: 送信 2100/12/31 / 受信 2000/12/31"}},
      {"every year against dated",
       [](DeviceData& d) {
         // Kind, start and end all differ here, so the three appear together. An every-year date
         // prints its year as XXXX.
         d.Schedule[0].Kind = kSchEveryYear;
         SetSchDates(d.Schedule[0], {2000, 3, 1}, {2000, 6, 30});
       },
       none, {"スケジュール1: 送信 毎年 XXXX/03/01 XXXX/06/30 / 受信 年指定 2026/01/01 2026/12/31"}},
      {"a pattern number the device has not", [](DeviceData& d) { d.Tables[0].Steps[0].PatternNo = 77; },
       [](DeviceData& d) { d.Tables[0].Steps[0].PatternNo = -1; },
       {"時間表1 ステップ1: 送信 パターン78 / 受信 パターンなし"}},
      {"the area", none, [](DeviceData& d) { d.Hdr.Area = 27; }, {"全般設定 地域: 送信 13 / 受信 27"}},
      // The programme is compared in the order a send leaves it.
      {"steps out of order in the programme",
       [](DeviceData& d) { std::swap(d.Tables[1].Steps[0], d.Tables[1].Steps[1]); }, none, {}},
      {"steps out of order on the device", none,
       [](DeviceData& d) { std::swap(d.Tables[1].Steps[0], d.Tables[1].Steps[1]); },
       {"時間表2 ステップ1: 送信 07:30:00 / 受信 07:30:01", "時間表2 ステップ2: 送信 07:30:01 / 受信 07:30:00"}},
      // Not kept by the device: no difference.
      {"comments, tags, marks, date values and unknown mask bits", none,
       [](DeviceData& d) {
         d.Tables[0].Steps[0].Comment = "朝";
         d.Tables[0].Steps[0].Tag = 5;
         d.Patterns[0].Records[0].Comment = "x";
         d.Tables[0].SendPending = true;
         // A half day leaves the whole-day date unchanged, and mask bits beyond the known days are
         // not kept, so none of these edits shows.
         d.Schedule[0].StartDate += 0.5;
         d.Schedule[0].WeekdayMask |= 0x80;
         d.Schedule[0].HolidayMask |= 0x08;
         d.Hdr.HdrInfoChanged = true;
       },
       {}},
      {"slots after the device's end mark", none, [](DeviceData& d) { d.Tables[0].Steps[5].Kind = kStepClock; }, {}},
      {"an empty entry's other fields", none, [](DeviceData& d) { d.Schedule[3].StartMonth = 7; }, {}},
  };
  // Both sides start from the same Small data, so every line comes from the case's own edits.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto programme = Small();
    auto device = Small();
    c.programme(*programme);
    c.device(*device);
    EXPECT_EQ(Lines(*programme, *device), c.lines);
  }
}

// Two programmes as devices hold them: neither is put in send order.
TEST(DeviceCompare, AsHeldTakesBothSidesAsTheyStand) {
  auto a = Small();
  std::swap(a->Tables[1].Steps[0], a->Tables[1].Steps[1]);
  // Both sides have table 2's steps swapped. As held they match, but CompareOnDevice reorders only
  // side a, so two rows differ.
  auto b = std::make_unique<DeviceData>(*a);
  EXPECT_TRUE(CompareAsHeld(*a, *b).empty());
  EXPECT_EQ(CompareOnDevice(*a, *b).size(), 2u);
  // The unset step ends table 2 on side b at row 2, so only that row differs.
  b->Tables[1].Steps[1].Kind = kStepUnset;
  b->Tables[1].Steps[5].Kind = kStepClock;  // after the end mark: not held
  ASSERT_EQ(CompareAsHeld(*a, *b).size(), 1u);
  EXPECT_EQ(DifferenceText(CompareAsHeld(*a, *b)[0], "a", "b"), "時間表2 ステップ2: a 時刻 07:30:00 パターン1 / b なし");
}

TEST(DeviceCompare, OnlyThePartsNamedAreCompared) {
  auto programme = Small();
  auto device = Small();
  device->Hdr.Ser1Prty = 1;
  device->Tables[1].Steps[0].Time = 0;
  device->Patterns[0].Records[0].Time = 9;
  device->Schedule[0].TableNo = 5;
  // Settings, the schedule and table 2 are left out, so of the four edits only the record time
  // remains. Clearing the pattern set as well leaves nothing.
  ProgrammeParts parts;
  parts.settings = false;
  parts.schedule = false;
  parts.tables.reset(1);
  EXPECT_EQ(Lines(*programme, *device, parts), (std::vector<std::string>{"パターン1 レコード1: 送信 00:00:00 / 受信 00:00:09"}));
  parts.patterns.reset();
  EXPECT_TRUE(Lines(*programme, *device, parts).empty());
}

TEST(DeviceCompare, TheResultNamesThePlaceTheFieldAndBothValues) {
  auto programme = Small();
  auto device = Small();
  device->Tables[1].Steps[1].PatternNo = 4;
  device->Tables[1].Steps[1].Time = 60;
  SetSchDates(device->Schedule[2], {2026, 2, 1}, {2026, 12, 31});
  // Here the entry difference comes before the step difference. Each field carries a raw number:
  // dates as yyyymmdd, times in seconds (7*3600 + 30*60 + 1 = 27001) and the pattern as its index.
  const std::vector<DeviceDifference> diffs = CompareOnDevice(*programme, *device);
  ASSERT_EQ(diffs.size(), 2u);
  DiffValue start_a, start_b, time_a, time_b, ptn_a, ptn_b;
  start_a.number = 20260101;
  start_b.number = 20260201;
  EXPECT_EQ(diffs[0], (DeviceDifference{DiffPart::Entry, -1, 2, true, true, {{DiffField::Start, start_a, start_b}}}));
  time_a.number = 7 * 3600 + 30 * 60 + 1;
  time_b.number = 60;
  ptn_a.number = 0;
  ptn_b.number = 4;
  EXPECT_EQ(diffs[1], (DeviceDifference{DiffPart::Step, 1, 1, true, true,
                                        {{DiffField::Time, time_a, time_b}, {DiffField::Pattern, ptn_a, ptn_b}}}));
}

TEST(DeviceCompare, Summary) {
  EXPECT_EQ(CompareSummary(0), "一致しました");
  EXPECT_EQ(CompareSummary(3), "3箇所の相違があります");
}

}  // namespace
}  // namespace varnel
