#pragma once
// Operations on the time tables and the step clipboard. Tables are addressed
// by number (0..31), steps by slot (0..99). They never set SendPending or a
// change mark; arguments out of range make them do nothing.

#include <array>
#include <cstdint>

#include "core/data/device_data.h"

namespace varnel {

// The "no source" of CopyTable and CopyPattern.
inline constexpr int kNoSource = -1;

void ClearStep(DeviceData& data, int table, int slot);
void ClearSteps(DeviceData& data, int table);
// Clears every destination slot (tags stay), then copies all slots of the
// source, tags and comments included; source kNoSource leaves it cleared.
void CopyTable(DeviceData& data, int dest, int source);
int CountSteps(const DeviceData& data, int table);
// Sun steps first (sunrise -, sunrise +, sunset -, sunset +, each group in
// tag order), then clock steps by time and tag, then the unset slots.
void SortSteps(DeviceData& data, int table);
// The table's slots in the order SortSteps would leave them (the order a
// send leaves them on the device): entry i is the slot that would be step i.
std::array<int, kStepCount> StepsInSendOrder(const DeviceData& data, int table);
// Removes `count` steps at `slot`; the following steps move up, tags
// included, and slot 99 is cleared (keeping its own tag).
void DeleteSteps(DeviceData& data, int table, int slot, int count);
// Moves clock steps from `slot` up to the first unset slot by `offset`
// seconds, held within 0..86399; sun steps keep their offsets.
void ShiftStepTimes(DeviceData& data, int table, int slot, int32_t offset);

void CopyStepsToClipboard(DeviceData& data, int table, int first, int last);
bool StepClipboardEmpty(const DeviceData& data);
// Time of the last clock step on the clipboard, 0 when there is none.
int32_t StepClipboardLastTime(const DeviceData& data);
// Inserts the clipboard's steps at `slot`, moving the clock steps so that the
// first of them starts at `first_time`. Stops at the first clock step that
// would leave the day and after writing slot 99.
void PasteSteps(DeviceData& data, int table, int slot, int32_t first_time);

}  // namespace varnel
