#pragma once
// A small programme that uses every kind of field.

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
    it.Kind = i == 4 ? kSchEveryYear : kSchDated;
    SetSchDates(it, {i == 4 ? 2000 : 2025, 1 + i, 1}, {i == 4 ? 2000 : 2026, 12, 31});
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

// Whether the fields the device knows agree (comments and tags do not travel).
inline bool SameOnDevice(const DeviceData& a, const DeviceData& b, std::string* why = nullptr) {
  auto fail = [&](std::string w) {
    if (why) *why = std::move(w);
    return false;
  };
  const HdrInfo &x = a.Hdr, &y = b.Hdr;
  if (x.Ser1Baud != y.Ser1Baud || x.Ser1Prty != y.Ser1Prty || x.Ser1Stop != y.Ser1Stop ||
      x.Ser2Baud != y.Ser2Baud || x.Ser2Prty != y.Ser2Prty || x.Ser2Stop != y.Ser2Stop || x.Area != y.Area) {
    return fail("general settings");
  }
  for (int i = 0; i < kSchItemCount; ++i) {
    const SchItem &p = a.Schedule[i], &q = b.Schedule[i];
    if (p.Kind != q.Kind) return fail("schedule kind " + std::to_string(i));
    if (p.Kind == kSchEmpty) break;
    if (p.StartYear != q.StartYear || p.StartMonth != q.StartMonth || p.StartDay != q.StartDay ||
        p.EndYear != q.EndYear || p.EndMonth != q.EndMonth || p.EndDay != q.EndDay ||
        p.WeekdayMask != q.WeekdayMask || p.HolidayMask != q.HolidayMask || p.TableNo != q.TableNo ||
        p.StartDate != q.StartDate || p.EndDate != q.EndDate) {
      return fail("schedule entry " + std::to_string(i));
    }
  }
  for (int t = 0; t < kTableCount; ++t) {
    for (int s = 0; s < kStepCount; ++s) {
      const TblStep &p = a.Tables[t].Steps[s], &q = b.Tables[t].Steps[s];
      if (p.Kind != q.Kind || p.Time != q.Time || p.PatternNo != q.PatternNo) {
        return fail("table " + std::to_string(t) + " step " + std::to_string(s));
      }
      if (p.Kind == kStepUnset) break;
    }
  }
  for (int n = 0; n < kPatternCount; ++n) {
    for (int r = 0; r < kRecordCount; ++r) {
      const PtnRec &p = a.Patterns[n].Records[r], &q = b.Patterns[n].Records[r];
      if (p.Target != q.Target || p.Time != q.Time || p.Params != q.Params) {
        return fail("pattern " + std::to_string(n) + " record " + std::to_string(r));
      }
      if (p.Target == kTargetEmpty) break;
    }
  }
  return true;
}

}  // namespace varnel::test
