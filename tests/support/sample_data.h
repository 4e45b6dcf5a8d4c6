/*
 * Fills a caller's DeviceData in place and writes only the slots it names, so anything else stays
 * as the caller left it. Every value is worked out from the loop indices alone, so each call gives
 * the same programme. FillFull runs each list to its count constant, and FullDataSet hands back a
 * fresh one filled that way.
 */
#pragma once
// The sample programmes the tests and benchmarks share: FillSample, a small
// programme that uses every kind of field, and FillFull, every slot of every
// list in use with every kind, target and Japanese comments (the largest
// programme a file or the device holds).

#include <memory>
#include <string>

#include "core/data/device_data.h"
#include "core/data/schedule_ops.h"

namespace varnel::test {

inline void FillSample(DeviceData& d) {
  d.Hdr.Ser1Baud = 4;
  d.Hdr.Ser1Prty = 1;
  d.Hdr.Ser2Baud = 5;
  d.Hdr.Ser2Stop = 1;
  d.Hdr.Area = 0;
  for (int i = 0; i < 5; ++i) {
    SchItem& it = d.Schedule[i];
    // Item 4 is the every-year one and takes year-2000 dates; items 0 to 3 are dated 2025 to 2026.
    it.Kind = i == 4 ? kSchEveryYear : kSchDated;
    SetSchDates(it, {i == 4 ? 2000 : 2025, 1 + i, 1}, {i == 4 ? 2000 : 2026, 12, 31});
    // Drops one weekday bit per item: 0x7F for item 0, down to 0x07 for item 4.
    it.WeekdayMask = 0x7F >> i;
    it.HolidayMask = static_cast<uint32_t>(i % 8);
    it.TableNo = i == 3 ? -1 : i;
  }
  for (int t = 0; t < 3; ++t) {
    // Table t gets 2t+1 steps: 1, 3 and 5.
    for (int s = 0; s <= t * 2; ++s) {
      TblStep& st = d.Tables[t].Steps[s];
      st.Kind = s % 2 ? kStepSunsetMinus : kStepClock;
      st.Time = 3600 * (s + 1);
      st.PatternNo = static_cast<int16_t>(s == 1 ? -1 : s);
    }
  }
  for (int p = 0; p < 2; ++p) {
    for (int r = 0; r < 3; ++r) {
      PtnRec& rec = d.Patterns[p].Records[r];
      rec.Time = 10 * r;
      rec.Target = r == 0 ? kTargetContact : kTargetSer1;
      // For example, pattern 1, record 2, param 0 gives 16+2+0 = 18.
      for (int k = 0; k < kParamCount; ++k) rec.Params[k] = static_cast<uint8_t>(p * 16 + r + k);
    }
  }
}

inline void FillFull(DeviceData& d) {
  for (int i = 0; i < kSchItemCount; ++i) {
    SchItem& e = d.Schedule[i];
    // Items 0, 3, 6 and so on are every-year; the rest are dated.
    if (i % 3 == 0) {
      e.Kind = kSchEveryYear;
      SetSchDates(e, {2000, 1 + i % 12, 1}, {2000, 12, 31});
      e.WeekdayMask = static_cast<uint32_t>(i % 128);
      e.HolidayMask = static_cast<uint32_t>(i % 8);
      e.TableNo = i % 32;
    } else {
      e.Kind = kSchDated;
      SetSchDates(e, {2000 + i % 100, 3, 1 + i % 28}, {2099, 12, 31});
      e.WeekdayMask = 0x7f;
      e.HolidayMask = 0;
      e.TableNo = i % 5 == 0 ? -1 : i % 32;
    }
  }
  const uint8_t kinds[] = {kStepClock, kStepSunrisePlus, kStepSunriseMinus, kStepSunsetPlus, kStepSunsetMinus};
  for (int t = 0; t < kTableCount; ++t) {
    for (int k = 0; k < kStepCount; ++k) {
      TblStep& s = d.Tables[t].Steps[k];
      s.Kind = kinds[k % 5];
      // Stays below 86400, e.g. k=100, t=0 gives 86300.
      s.Time = (k * 863 + t) % 86400;
      // Cycles through -1 to 49 as k runs on.
      s.PatternNo = static_cast<int16_t>(k % 51 - 1);
      s.Comment = "時間表" + std::to_string(t + 1) + "の手順" + std::to_string(k + 1) + " 点灯";
    }
  }
  const uint8_t targets[] = {kTargetContact, kTargetSer1, kTargetSer2};
  for (int p = 0; p < kPatternCount; ++p) {
    for (int k = 0; k < kRecordCount; ++k) {
      PtnRec& r = d.Patterns[p].Records[k];
      r.Target = targets[k % 3];
      r.Time = (k * 113 + p) % 6000;
      for (int i = 0; i < kParamCount; ++i) r.Params[i] = static_cast<uint8_t>(p * 7 + k * 3 + i);
      // Records 0, 4, 8 and so on keep an empty comment.
      r.Comment = k % 4 == 0 ? "" : "パターン" + std::to_string(p + 1) + "・送出";
    }
  }
}

inline std::unique_ptr<DeviceData> FullDataSet() {
  auto d = std::make_unique<DeviceData>();
  FillFull(*d);
  return d;
}

}  // namespace varnel::test
