#pragma once
// The whole programme of one VARNEK held in memory: general settings, the
// yearly schedule, 32 time tables and 50 patterns, plus the two clipboards
// through which steps and records travel between tables and patterns.
//
// Field widths are those the device stores; comments, tags, the date values
// of the schedule and the day states exist only in the program.

#include <array>
#include <cstdint>
#include <string>

#include "core/common/date_value.h"

namespace varnel {

inline constexpr int kSchItemCount = 200;
inline constexpr int kTableCount = 32;
inline constexpr int kStepCount = 100;
inline constexpr int kPatternCount = 50;
inline constexpr int kRecordCount = 50;
inline constexpr int kParamCount = 16;
inline constexpr int kDayStateCount = 366;

// Schedule entry kinds.
inline constexpr int32_t kSchEmpty = 0;
inline constexpr int32_t kSchDated = 1;
inline constexpr int32_t kSchEveryYear = 2;

// Time table step kinds (the device's codes).
inline constexpr uint8_t kStepUnset = 0;
inline constexpr uint8_t kStepClock = 1;
inline constexpr uint8_t kStepSunrisePlus = 50;
inline constexpr uint8_t kStepSunriseMinus = 51;
inline constexpr uint8_t kStepSunsetPlus = 60;
inline constexpr uint8_t kStepSunsetMinus = 61;

// Pattern record targets.
inline constexpr uint8_t kTargetContact = 1;
inline constexpr uint8_t kTargetSer1 = 16;
inline constexpr uint8_t kTargetSer2 = 17;
inline constexpr uint8_t kTargetEmpty = 255;

// Holiday relation bits, tested against SchItem::HolidayMask.
inline constexpr uint32_t kHolidayBit = 1;
inline constexpr uint32_t kDayBeforeHolidayBit = 2;
inline constexpr uint32_t kDayAfterHolidayBit = 4;

// General settings: each of the first seven fields is the index into the
// fixed list the general settings page offers; the device takes them as is.
struct HdrInfo {
  uint8_t Ser1Baud = 3;  // 9600
  uint8_t Ser1Prty = 0;
  uint8_t Ser1Stop = 0;
  uint8_t Ser2Baud = 3;  // 9600
  uint8_t Ser2Prty = 0;
  uint8_t Ser2Stop = 0;
  uint8_t Area = 13;  // 東京
  bool HdrInfoChanged = false;
};

struct SchItem {
  int32_t Kind = kSchEmpty;
  uint16_t StartYear = 0;  // year - 2000 for dated entries, 0 for every-year
  uint16_t StartMonth = 1;
  uint16_t StartDay = 1;
  uint16_t EndYear = 0;
  uint16_t EndMonth = 1;
  uint16_t EndDay = 1;
  uint32_t WeekdayMask = 0;  // bit 0 = Sunday .. bit 6 = Saturday
  uint32_t HolidayMask = 0;  // kHolidayBit | kDayBeforeHolidayBit | kDayAfterHolidayBit
  int32_t TableNo = -1;      // 0..31, -1 = none
  DateValue StartDate = 0.0;
  DateValue EndDate = 0.0;
  // Working data of the schedule resolution; index j is day j+1 of the
  // year last resolved. Never saved, never sent.
  std::array<int32_t, kDayStateCount> DayStates{};
};

struct TblStep {
  int32_t Time = 0;
  uint8_t Kind = kStepUnset;
  int16_t PatternNo = -1;  // 0..49, -1 = none
  int32_t Tag = 0;         // identity that follows the step through sorts
  std::string Comment;     // UTF-8
};

struct TimeTable {
  std::array<TblStep, kStepCount> Steps;
  bool SendPending = false;
  TimeTable();
};

struct PtnRec {
  int32_t Time = 0;  // seconds from the start of the pattern, 0..5999
  uint8_t Target = kTargetEmpty;
  std::array<uint8_t, kParamCount> Params{};
  int32_t Tag = 0;
  std::string Comment;  // UTF-8
};

struct Pattern {
  std::array<PtnRec, kRecordCount> Records;
  bool SendPending = false;
  Pattern();
};

struct DeviceData {
  HdrInfo Hdr;
  std::array<SchItem, kSchItemCount> Schedule{};
  std::array<TimeTable, kTableCount> Tables;
  std::array<Pattern, kPatternCount> Patterns;
  // Clipboards belong to the data set, so steps copied from one table can be
  // pasted into another. Empty when slot 0 is unused.
  std::array<TblStep, kStepCount> StepClipboard;
  std::array<PtnRec, kRecordCount> RecordClipboard;
};

// Cleared values; the Tag of a slot is never changed by clearing.
void ClearSchItem(SchItem& item);

// Reading a file clears every slot of every table and pattern: field by
// field, as a new slot has them (the tag stays; the comment keeps its
// memory for the next text). A field added to a slot is cleared here too.
// Inline: a read clears some 5,700 slots.
inline void ClearStep(TblStep& step) {
  step.Time = 0;
  step.Kind = kStepUnset;
  step.PatternNo = -1;
  step.Comment.clear();
}

inline void ClearRecord(PtnRec& rec) {
  rec.Time = 0;
  rec.Target = kTargetEmpty;
  rec.Params = {};
  rec.Comment.clear();
}

}  // namespace varnel
