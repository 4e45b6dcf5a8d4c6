/*
 * Fills a DeviceData with a fixed programme: five schedule entries, three tables of 1, 3 and 5
 * steps, and two patterns of three records each. Every later slot keeps its default. Other tests
 * depend on these exact values, for example a backup's counts of 5 entries, 1 + 3 + 5 steps and 3
 * + 3 records, so changing any number here changes what those tests expect.
 */
#pragma once
// A small programme that uses every kind of field.

#include "core/data/device_data.h"
#include "core/data/schedule_ops.h"
#include "tests/support/same_on_device.h"

namespace varnel::test {

inline void FillSample(DeviceData& d) {
  d.Hdr.Ser1Baud = 4;
  d.Hdr.Ser1Prty = 1;
  d.Hdr.Ser2Baud = 5;
  d.Hdr.Ser2Stop = 1;
  d.Hdr.Area = 0;
  for (int i = 0; i < 5; ++i) {
    SchItem& it = d.Schedule[i];
    it.Kind = i == 4 ? kSchEveryYear : kSchDated;
    SetSchDates(it, {i == 4 ? 2000 : 2025, 1 + i, 1}, {i == 4 ? 2000 : 2026, 12, 31});
    // Shifting right by i gives masks 0x7F, 0x3F, 0x1F, 0x0F and 0x07, so each entry's weekdays
    // differ.
    it.WeekdayMask = 0x7F >> i;
    it.HolidayMask = static_cast<uint32_t>(i % 8);
    it.TableNo = i == 3 ? -1 : i;
  }
  for (int t = 0; t < 3; ++t) {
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
      for (int k = 0; k < kParamCount; ++k) rec.Params[k] = static_cast<uint8_t>(p * 16 + r + k);
    }
  }
}

}  // namespace varnel::test
