#pragma once
// The one comparison of a programme with what a device holds: the send's
// read-back verification, `varnel compare`, the window's 照合 and the plan
// of a send all use it.
//
// Both sides are DeviceData, compared field by field in the data model.
// Neither side passes through the device's line layouts on its way here, so
// a layout that drops a digit, moves a field or cuts a list short cannot
// hide the loss: the side that went through it differs from the side that
// did not.
// - The programme (side a) is taken as a send leaves it on the device:
//   tables and patterns in send order (PutInSendOrder), every used slot.
// - The device (side b) is taken as it holds its lists: each up to its first
//   unused slot, which ends the list on the device.
// - Dates count with their full year (2026, not 26; 'XXXX' as year 0) and
//   the month and day the device stores.
// - What the device does not keep does not count: comments, tags, marks,
//   the date values and the day states. The weekday and holiday masks count
//   by the marks the program shows (bits 0..6 and 0..2).
// Numbers in the result count from 0; the texts (DifferenceText) number
// them as the screen does, from 1.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/device_data.h"
#include "core/data/programme_parts.h"

namespace varnel {

// What a difference is about.
enum class DiffPart { Setting, Entry, Step, Record };

// Which field differs. A list's slot that one side has and the other has
// not is told with every field of the side that has it.
enum class DiffField {
  Setting,   // a general setting's list index
  Kind,      // an entry's kind (1 dated, 2 every year) or a step's kind
  Start,     // an entry's dates as year * 10000 + month * 100 + day
  End,
  Weekdays,  // mask, bit 0 = Sunday
  Holidays,  // mask of kHolidayBit, kDayBeforeHolidayBit, kDayAfterHolidayBit
  Table,     // 0-based table number, -1 = none
  Time,      // seconds
  Pattern,   // 0-based pattern number, -1 = none
  Target,
  Params,    // the 16 parameter bytes
};

struct DiffValue {
  int64_t number = 0;                        // every field but Params
  std::array<uint8_t, kParamCount> bytes{};  // Params
  bool operator==(const DiffValue&) const = default;
};

struct FieldDifference {
  DiffField field;
  DiffValue a, b;
  bool operator==(const FieldDifference&) const = default;
};

struct DeviceDifference {
  DiffPart part = DiffPart::Entry;
  int list = -1;  // the table or pattern of a step or record; -1 otherwise
  int slot = 0;   // the setting (HdrList), entry, step or record
  bool in_a = true;  // the slot is there on each side (always for a setting)
  bool in_b = true;
  // Both there: the fields that differ. One side only: every field of that
  // side (the other side's values are 0).
  std::vector<FieldDifference> fields;
  bool operator==(const DeviceDifference&) const = default;
};

// The differences in the order settings, schedule, tables, patterns, within
// them by slot; only the parts named are looked at.
std::vector<DeviceDifference> CompareOnDevice(const DeviceData& programme, const DeviceData& device,
                                              const ProgrammeParts& parts = ProgrammeParts::All());

// The same with both sides taken as a device holds them: two programmes
// that devices hold or held (a receive against the device it came from, a
// backup against the device).
std::vector<DeviceDifference> CompareAsHeld(const DeviceData& a, const DeviceData& b,
                                            const ProgrammeParts& parts = ProgrammeParts::All());

// The item a difference names: "全般設定 地域", "スケジュール3",
// "時間表3 ステップ2", "パターン1 レコード2".
std::string DifferenceItem(const DeviceDifference& d);
// One field's value of difference `d` as the texts show it: "08:30:00",
// "パターン2", "曜日月火".
std::string DifferenceValue(const DeviceDifference& d, DiffField field, const DiffValue& value);

// The words a difference is told in: the item, one field's value and the
// word for the side that has not the slot. kDiffNotation is the
// comparison's own notation (the window, `varnel compare`'s listing); the
// command line's English is cli/english's.
struct DiffWords {
  std::string (*item)(const DeviceDifference& d);
  std::string (*value)(const DeviceDifference& d, DiffField field, const DiffValue& value);
  const char* none;
};
inline constexpr DiffWords kDiffNotation = {DifferenceItem, DifferenceValue, "なし"};

// One side's fields of a difference: "07:30:00 パターン2", "なし" for a slot
// that side has not.
std::string DifferenceSide(const DeviceDifference& d, bool side_a, const DiffWords& words = kDiffNotation);
// "時間表3 ステップ2: 送信 07:30:00 / 受信 07:31:00" with the sides' labels.
std::string DifferenceText(const DeviceDifference& d, const std::string& a_label, const std::string& b_label,
                           const DiffWords& words = kDiffNotation);

// "一致しました" for none, else "N箇所の相違があります".
std::string CompareSummary(size_t differences);

inline constexpr const char* kSentLabel = "送信";
inline constexpr const char* kReceivedLabel = "受信";
inline constexpr const char* kFileLabel = "ファイル";
inline constexpr const char* kEditorLabel = "編集中";
inline constexpr const char* kDeviceLabel = "VARNEK";

}  // namespace varnel
