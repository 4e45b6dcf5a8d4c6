#pragma once
// Operations on the patterns and the record clipboard. Patterns are addressed
// by number (0..49), records by slot (0..49). They never set SendPending or a
// change mark; arguments out of range make them do nothing.

#include <cstdint>

#include "core/data/device_data.h"
#include "core/data/table_ops.h"  // kNoSource

namespace varnel {

void ClearRecord(DeviceData& data, int pattern, int slot);
void ClearRecords(DeviceData& data, int pattern);
// Clears every destination slot (tags stay), then copies all slots of the
// source, tags and comments included; source kNoSource leaves it cleared.
void CopyPattern(DeviceData& data, int dest, int source);
int CountRecords(const DeviceData& data, int pattern);
// Used records by time (ties by tag), then the empty slots.
void SortRecords(DeviceData& data, int pattern);
// Removes `count` records at `slot`; the following records move up, tags
// included, and slot 49 is cleared (keeping its own tag).
void DeleteRecords(DeviceData& data, int pattern, int slot, int count);
// Moves the records from `slot` up to the first empty slot by `offset`
// seconds, held within 0..5999.
void ShiftRecordTimes(DeviceData& data, int pattern, int slot, int32_t offset);

void CopyRecordsToClipboard(DeviceData& data, int pattern, int first, int last);
bool RecordClipboardEmpty(const DeviceData& data);
// Time of the last used record on the clipboard, 0 when there is none.
int32_t RecordClipboardLastTime(const DeviceData& data);
// Inserts the clipboard's records at `slot`, the first of them at
// `first_time` and the others at their distance to it. Stops at the first
// record that would pass 0..5999 and after writing slot 49.
void PasteRecords(DeviceData& data, int pattern, int slot, int32_t first_time);

}  // namespace varnel
