/*
 * Exposes the pattern and record clipboard operations by forwarding each call unchanged to a
 * static member of PatternList, named Patterns here. The wrappers check nothing themselves, so
 * every rule on arguments and slots comes from PatternList.
 */
#include "core/data/pattern_ops.h"

#include "core/data/slot_traits.h"

namespace varnel {
namespace {

using Patterns = PatternList;

}  // namespace

void ClearRecord(DeviceData& data, int pattern, int slot) { Patterns::ClearOne(data, pattern, slot); }
void ClearRecords(DeviceData& data, int pattern) { Patterns::ClearAll(data, pattern); }
// Copy always gets kNoSource as its fourth argument here, so callers of CopyPattern cannot set
// that argument.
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
