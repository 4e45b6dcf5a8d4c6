#include "core/data/table_ops.h"

#include <climits>

#include "core/data/slot_list.h"

namespace varnel {
namespace {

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
  static int SortKey(const TblStep& s) {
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

using Tables = SlotList<TableTraits>;

}  // namespace

void ClearStep(DeviceData& data, int table, int slot) { Tables::ClearOne(data, table, slot); }
void ClearSteps(DeviceData& data, int table) { Tables::ClearAll(data, table); }
void CopyTable(DeviceData& data, int dest, int source) { Tables::Copy(data, dest, source, kNoSource); }
int CountSteps(const DeviceData& data, int table) { return Tables::Count(data, table); }
void SortSteps(DeviceData& data, int table) { Tables::Sort(data, table); }
std::array<int, kStepCount> StepsInSendOrder(const DeviceData& data, int table) {
  return Tables::SortedOrder(data, table);
}
void DeleteSteps(DeviceData& data, int table, int slot, int count) { Tables::Delete(data, table, slot, count); }
void ShiftStepTimes(DeviceData& data, int table, int slot, int32_t offset) {
  Tables::Shift(data, table, slot, offset);
}
void CopyStepsToClipboard(DeviceData& data, int table, int first, int last) {
  Tables::CopyToClipboard(data, table, first, last);
}
bool StepClipboardEmpty(const DeviceData& data) { return Tables::ClipboardEmpty(data); }
int32_t StepClipboardLastTime(const DeviceData& data) { return Tables::ClipboardLastTime(data); }
void PasteSteps(DeviceData& data, int table, int slot, int32_t first_time) {
  Tables::Paste(data, table, slot, first_time);
}

}  // namespace varnel
