#pragma once
// What differs between the two slot lists, the time tables and the patterns:
// the traits SlotList (slot_list.h) works with. The data layer's operations
// (table_ops.h, pattern_ops.h) and the editors above it that treat both lists
// alike use these same traits. The window's code includes these headers
// too: no name in them may be one of the words Qt defines (slots, signals,
// emit).

#include <climits>
#include <cstdint>

#include "core/data/device_data.h"
#include "core/data/slot_list.h"

namespace varnel {

struct TableTraits {
  using Slot = TblStep;
  static constexpr int kLists = kTableCount;
  static constexpr int kSlots = kStepCount;
  // A clock step runs within the day.
  static constexpr int64_t kLastSecond = 86399;

  static auto& Slots(DeviceData& d, int t) { return d.Tables[t].Steps; }
  static const auto& Slots(const DeviceData& d, int t) { return d.Tables[t].Steps; }
  static auto& Clipboard(DeviceData& d) { return d.StepClipboard; }
  static const auto& Clipboard(const DeviceData& d) { return d.StepClipboard; }
  // A sun step's time is an offset from sunrise or sunset: it stays.
  static bool Timed(const TblStep& s) { return s.Kind == kStepClock; }
  // Sun steps first (sunrise -, sunrise +, sunset -, sunset +), then clock
  // steps by time, then unknown kinds, then the unset slots.
  [[gnu::always_inline]] static int SortKey(const TblStep& s) {
    switch (s.Kind) {
      // After every time a step can hold (a file's times reach 99:59:59), so
      // that no step sorts behind the empty slots, where saving would drop it.
      case kStepUnset: return INT32_MAX;
      case kStepClock: return s.Time;
      case kStepSunriseMinus: return -50;
      case kStepSunrisePlus: return -49;
      case kStepSunsetMinus: return -40;
      case kStepSunsetPlus: return -39;
      default: return s.Kind - 100;
    }
  }
  static void Unmark(TblStep& s) { s.Kind = kStepUnset; }
};

struct PatternTraits {
  using Slot = PtnRec;
  static constexpr int kLists = kPatternCount;
  static constexpr int kSlots = kRecordCount;
  // A pattern runs at most 99 minutes 59 seconds.
  static constexpr int64_t kLastSecond = 5999;

  static auto& Slots(DeviceData& d, int p) { return d.Patterns[p].Records; }
  static const auto& Slots(const DeviceData& d, int p) { return d.Patterns[p].Records; }
  static auto& Clipboard(DeviceData& d) { return d.RecordClipboard; }
  static const auto& Clipboard(const DeviceData& d) { return d.RecordClipboard; }
  // Every used record's time counts from the start of the pattern.
  static bool Timed(const PtnRec& r) { return SlotUsed(r); }
  // Used records by time, then the empty slots, after every time a record
  // can hold (see TableTraits::SortKey).
  [[gnu::always_inline]] static int SortKey(const PtnRec& r) { return SlotUsed(r) ? r.Time : INT32_MAX; }
  static void Unmark(PtnRec& r) { r.Target = kTargetEmpty; }
};

using TableList = SlotList<TableTraits>;
using PatternList = SlotList<PatternTraits>;

}  // namespace varnel
