#include "core/data/pattern_ops.h"

#include <climits>

#include "core/data/slot_list.h"

namespace varnel {
namespace {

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
  static int SortKey(const PtnRec& r) { return SlotUsed(r) ? r.Time : INT32_MAX; }
  static void Unmark(PtnRec& r) { r.Target = kTargetEmpty; }
};

using Patterns = SlotList<PatternTraits>;

}  // namespace

void ClearRecord(DeviceData& data, int pattern, int slot) { Patterns::ClearOne(data, pattern, slot); }
void ClearRecords(DeviceData& data, int pattern) { Patterns::ClearAll(data, pattern); }
void CopyPattern(DeviceData& data, int dest, int source) { Patterns::Copy(data, dest, source, kNoSource); }
int CountRecords(const DeviceData& data, int pattern) { return Patterns::Count(data, pattern); }
void SortRecords(DeviceData& data, int pattern) { Patterns::Sort(data, pattern); }
void DeleteRecords(DeviceData& data, int pattern, int slot, int count) {
  Patterns::Delete(data, pattern, slot, count);
}
void ShiftRecordTimes(DeviceData& data, int pattern, int slot, int32_t offset) {
  Patterns::Shift(data, pattern, slot, offset);
}
void CopyRecordsToClipboard(DeviceData& data, int pattern, int first, int last) {
  Patterns::CopyToClipboard(data, pattern, first, last);
}
bool RecordClipboardEmpty(const DeviceData& data) { return Patterns::ClipboardEmpty(data); }
int32_t RecordClipboardLastTime(const DeviceData& data) { return Patterns::ClipboardLastTime(data); }
void PasteRecords(DeviceData& data, int pattern, int slot, int32_t first_time) {
  Patterns::Paste(data, pattern, slot, first_time);
}

}  // namespace varnel
