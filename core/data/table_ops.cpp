/*
 * Each operation forwards its arguments to the same-named static function of Tables and returns
 * its result. Tables is a local alias for TableList, so the public names stay fixed while the
 * table and clipboard logic stays in that type.
 */
#include "core/data/table_ops.h"

#include "core/data/slot_traits.h"

namespace varnel {
namespace {

using Tables = TableList;

}  // namespace

void ClearStep(DeviceData& data, int table, int slot) { Tables::ClearOne(data, table, slot); }
void ClearSteps(DeviceData& data, int table) { Tables::ClearAll(data, table); }
// Copy takes a fourth argument, which is always kNoSource here.
void CopyTable(DeviceData& data, int dest, int source) { Tables::Copy(data, dest, source, kNoSource); }
int CountSteps(const DeviceData& data, int table) { return Tables::Count(data, table); }
void SortSteps(DeviceData& data, int table) { Tables::Sort(data, table); }
// Takes the data as const and only reads SortedOrder's array, so the table keeps its current
// order.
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
