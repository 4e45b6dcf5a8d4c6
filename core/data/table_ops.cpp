#include "core/data/table_ops.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "core/data/slot_sort.h"

namespace varnel {
namespace {

constexpr int kLastSlot = kStepCount - 1;
constexpr int64_t kLastSecondOfDay = 86399;

bool ValidTable(int table) {
  return table >= 0 && table < kTableCount;
}

bool ValidSlot(int slot) {
  return slot >= 0 && slot < kStepCount;
}

int SortKey(const TblStep& s) {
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

bool SortsAfter(const TblStep& a, const TblStep& b) {
  const int ka = SortKey(a);
  const int kb = SortKey(b);
  return ka > kb || (ka == kb && a.Tag > b.Tag);
}

// Moves the contents of slot `from` to slot `to`; the tag stays with the slot.
void MoveContents(TblStep& to, const TblStep& from) {
  to.Time = from.Time;
  to.Kind = from.Kind;
  to.PatternNo = from.PatternNo;
  to.Comment = from.Comment;
}

}  // namespace

void ClearStep(DeviceData& data, int table, int slot) {
  if (ValidTable(table) && ValidSlot(slot)) ClearStep(data.Tables[table].Steps[slot]);
}

void ClearSteps(DeviceData& data, int table) {
  if (!ValidTable(table)) return;
  for (auto& s : data.Tables[table].Steps) ClearStep(s);
}

void CopyTable(DeviceData& data, int dest, int source) {
  if (!ValidTable(dest) || dest == source) return;
  if (source != kNoSource && !ValidTable(source)) return;
  ClearSteps(data, dest);
  if (source == kNoSource) return;
  data.Tables[dest].Steps = data.Tables[source].Steps;
}

int CountSteps(const DeviceData& data, int table) {
  if (!ValidTable(table)) return 0;
  const auto& steps = data.Tables[table].Steps;
  return static_cast<int>(
      std::count_if(steps.begin(), steps.end(), [](const TblStep& s) { return s.Kind != kStepUnset; }));
}

void SortSteps(DeviceData& data, int table) {
  if (!ValidTable(table)) return;
  auto& steps = data.Tables[table].Steps;
  ExchangeSortSlots(steps, [](const auto& a, const auto& b) { return SortsAfter(a, b); });
}

void DeleteSteps(DeviceData& data, int table, int slot, int count) {
  if (!ValidTable(table) || !ValidSlot(slot) || count <= 0) return;
  auto& steps = data.Tables[table].Steps;
  // Past kStepCount - slot rounds every slot from `slot` on is already
  // cleared with the tag of slot 99, so further rounds change nothing.
  const int rounds = std::min(count, kStepCount - slot);
  for (int r = 0; r < rounds; ++r) {
    for (int j = slot; j < kLastSlot; ++j) steps[j] = steps[j + 1];
    ClearStep(steps[kLastSlot]);
  }
}

void ShiftStepTimes(DeviceData& data, int table, int slot, int32_t offset) {
  if (!ValidTable(table) || !ValidSlot(slot)) return;
  auto& steps = data.Tables[table].Steps;
  for (int j = slot; j < kStepCount; ++j) {
    TblStep& s = steps[j];
    if (s.Kind == kStepUnset) break;
    if (s.Kind != kStepClock) continue;
    const int64_t t = int64_t{s.Time} + offset;
    s.Time = static_cast<int32_t>(t >= 86400 ? kLastSecondOfDay : t <= 0 ? 0 : t);
  }
}

void CopyStepsToClipboard(DeviceData& data, int table, int first, int last) {
  if (!ValidTable(table) || first < 0 || first > last || last > kLastSlot) return;
  for (auto& c : data.StepClipboard) c.Kind = kStepUnset;
  const auto& steps = data.Tables[table].Steps;
  std::copy(steps.begin() + first, steps.begin() + last + 1, data.StepClipboard.begin());
}

bool StepClipboardEmpty(const DeviceData& data) {
  return data.StepClipboard[0].Kind == kStepUnset;
}

int32_t StepClipboardLastTime(const DeviceData& data) {
  for (int k = kLastSlot; k >= 0; --k) {
    if (data.StepClipboard[k].Kind == kStepClock) return data.StepClipboard[k].Time;
  }
  return 0;
}

void PasteSteps(DeviceData& data, int table, int slot, int32_t first_time) {
  if (!ValidTable(table) || !ValidSlot(slot)) return;
  const auto& clip = data.StepClipboard;
  // The first clock step on the clipboard lands on first_time; the others
  // keep their distance to it.
  int64_t reference = 0;
  for (const auto& c : clip) {
    if (c.Kind == kStepUnset) break;
    if (c.Kind == kStepClock) {
      reference = c.Time;
      break;
    }
  }
  const int64_t delta = int64_t{first_time} - reference;

  auto& steps = data.Tables[table].Steps;
  int s = slot;
  for (const auto& c : clip) {
    if (c.Kind == kStepUnset) break;
    const int64_t t = c.Kind == kStepClock ? c.Time + delta : c.Time;
    if (c.Kind == kStepClock && (t < 0 || t > kLastSecondOfDay)) break;
    for (int j = kLastSlot - 1; j >= s; --j) MoveContents(steps[j + 1], steps[j]);
    TblStep& dst = steps[s];
    dst.Kind = c.Kind;
    dst.Time = static_cast<int32_t>(t);
    dst.PatternNo = c.PatternNo;
    // The pasted step brings its own comment; the tag stays with the slot.
    dst.Comment = c.Comment;
    if (s == kLastSlot) break;
    ++s;
  }
}

}  // namespace varnel
