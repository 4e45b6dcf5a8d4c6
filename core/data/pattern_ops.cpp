#include "core/data/pattern_ops.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/data/slot_sort.h"

namespace varnel {
namespace {

constexpr int kLastSlot = kRecordCount - 1;
constexpr int64_t kLastSecond = 5999;

bool ValidPattern(int pattern) {
  return pattern >= 0 && pattern < kPatternCount;
}

bool ValidSlot(int slot) {
  return slot >= 0 && slot < kRecordCount;
}

bool SortsAfter(const PtnRec& a, const PtnRec& b) {
  // Empty slots after every time a record can hold (see SortSteps).
  const int ka = a.Target == kTargetEmpty ? INT32_MAX : a.Time;
  const int kb = b.Target == kTargetEmpty ? INT32_MAX : b.Time;
  return ka > kb || (ka == kb && a.Tag > b.Tag);
}

// Moves the contents of slot `from` to slot `to`; the tag stays with the slot.
void MoveContents(PtnRec& to, const PtnRec& from) {
  to.Time = from.Time;
  to.Target = from.Target;
  to.Params = from.Params;
  to.Comment = from.Comment;
}

}  // namespace

void ClearRecord(DeviceData& data, int pattern, int slot) {
  if (ValidPattern(pattern) && ValidSlot(slot)) ClearRecord(data.Patterns[pattern].Records[slot]);
}

void ClearRecords(DeviceData& data, int pattern) {
  if (!ValidPattern(pattern)) return;
  for (auto& r : data.Patterns[pattern].Records) ClearRecord(r);
}

void CopyPattern(DeviceData& data, int dest, int source) {
  if (!ValidPattern(dest) || dest == source) return;
  if (source != kNoSource && !ValidPattern(source)) return;
  ClearRecords(data, dest);
  if (source == kNoSource) return;
  data.Patterns[dest].Records = data.Patterns[source].Records;
}

int CountRecords(const DeviceData& data, int pattern) {
  if (!ValidPattern(pattern)) return 0;
  const auto& recs = data.Patterns[pattern].Records;
  return static_cast<int>(
      std::count_if(recs.begin(), recs.end(), [](const PtnRec& r) { return r.Target != kTargetEmpty; }));
}

void SortRecords(DeviceData& data, int pattern) {
  if (!ValidPattern(pattern)) return;
  auto& recs = data.Patterns[pattern].Records;
  ExchangeSortSlots(recs, [](const auto& a, const auto& b) { return SortsAfter(a, b); });
}

void DeleteRecords(DeviceData& data, int pattern, int slot, int count) {
  if (!ValidPattern(pattern) || !ValidSlot(slot) || count <= 0) return;
  auto& recs = data.Patterns[pattern].Records;
  // Past kRecordCount - slot rounds nothing changes any more.
  const int rounds = std::min(count, kRecordCount - slot);
  for (int r = 0; r < rounds; ++r) {
    for (int j = slot; j < kLastSlot; ++j) recs[j] = recs[j + 1];
    ClearRecord(recs[kLastSlot]);
  }
}

void ShiftRecordTimes(DeviceData& data, int pattern, int slot, int32_t offset) {
  if (!ValidPattern(pattern) || !ValidSlot(slot)) return;
  auto& recs = data.Patterns[pattern].Records;
  for (int j = slot; j < kRecordCount; ++j) {
    PtnRec& r = recs[j];
    if (r.Target == kTargetEmpty) break;
    const int64_t t = int64_t{r.Time} + offset;
    r.Time = static_cast<int32_t>(t >= 6000 ? kLastSecond : t <= 0 ? 0 : t);
  }
}

void CopyRecordsToClipboard(DeviceData& data, int pattern, int first, int last) {
  if (!ValidPattern(pattern) || first < 0 || first > last || last > kLastSlot) return;
  for (auto& c : data.RecordClipboard) c.Target = kTargetEmpty;
  const auto& recs = data.Patterns[pattern].Records;
  std::copy(recs.begin() + first, recs.begin() + last + 1, data.RecordClipboard.begin());
}

bool RecordClipboardEmpty(const DeviceData& data) {
  return data.RecordClipboard[0].Target == kTargetEmpty;
}

int32_t RecordClipboardLastTime(const DeviceData& data) {
  for (int k = kLastSlot; k >= 0; --k) {
    if (data.RecordClipboard[k].Target != kTargetEmpty) return data.RecordClipboard[k].Time;
  }
  return 0;
}

void PasteRecords(DeviceData& data, int pattern, int slot, int32_t first_time) {
  if (!ValidPattern(pattern) || !ValidSlot(slot) || RecordClipboardEmpty(data)) return;
  const auto& clip = data.RecordClipboard;
  const int64_t delta = int64_t{first_time} - clip[0].Time;
  auto& recs = data.Patterns[pattern].Records;
  int s = slot;
  for (const auto& c : clip) {
    if (c.Target == kTargetEmpty) break;
    const int64_t t = c.Time + delta;
    if (t < 0 || t > kLastSecond) break;
    for (int j = kLastSlot - 1; j >= s; --j) MoveContents(recs[j + 1], recs[j]);
    PtnRec& dst = recs[s];
    dst.Time = static_cast<int32_t>(t);
    dst.Target = c.Target;
    dst.Params = c.Params;
    // The pasted record brings its own comment; the tag stays with the slot.
    dst.Comment = c.Comment;
    if (s == kLastSlot) break;
    ++s;
  }
}

}  // namespace varnel
