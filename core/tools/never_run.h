#pragma once
// One day of one time table as the device runs it: the steps in the order
// they start, each step's start, and which records of its pattern never run
// because the next step starts first (the device then starts the next step's
// pattern and the rest of the earlier one is dropped).
//
// This is the one rule behind the search for steps that never run and the
// day's run sheet; both read a DayRun and only word it differently.
//
// Order: steps sort by their key (clock time, or sunrise/sunset plus or minus
// the offset; an unset step sorts last at 99999, a step of an unknown kind
// first at kind - 100); steps of the same key in the order the device holds
// them, the order a send leaves them in (StepsInSendOrder), so that the same
// programme gives the same run whatever its edit history. The run holds the
// first CountSteps steps of that order. A sun offset that pushes a key past 99999
// lets an unset step into the run (without a start) and the late step out.
//
// Records: a step's pattern is walked from its first record up to the first
// empty one, every used record included (the last and a single one too). The
// first record whose offset from the step's start reaches the next step's
// start is cut off, and so is every record after it: the pattern stops there.

#include <cstdint>
#include <vector>

#include "core/common/date_value.h"
#include "core/data/device_data.h"

namespace varnel {

struct StepRun {
  int Row = 0;  // 0-based slot of the step in its table
  uint8_t Kind = kStepUnset;
  bool HasStart = false;  // false for an unset or unknown kind
  int32_t Start = 0;      // seconds after midnight; may fall outside 0 .. 86399 with a sun offset
  int16_t PatternNo = -1;
  // Records walked (the used records before the first empty one); 0 when the
  // step has no pattern.
  int RecordCount = 0;
  // 0-based slot of the first record that never runs; records FirstCut ..
  // RecordCount - 1 never run. kNoCut when the whole pattern runs, when the
  // step or the next one has no start, or when this is the last step.
  int FirstCut = -1;
};

inline constexpr int kNoCut = -1;

struct DayRun {
  int32_t Sunrise = 0;  // seconds after midnight
  int32_t Sunset = 0;
  std::vector<StepRun> Steps;  // in the order they start
};

// The start of a step with the given sun times; false for a kind without one.
bool StepStartTime(const TblStep& step, int32_t sunrise, int32_t sunset, int32_t* start);

// The run of a table with the given sun times. Patterns are looked up by
// PatternNo in `data`; a number outside 0 .. 49 means no pattern.
DayRun RunDay(const DeviceData& data, int table, int32_t sunrise, int32_t sunset);

// The same with the sun times of an area (0 .. 48) on a date. The table must
// be 0 .. 31.
DayRun RunDay(const DeviceData& data, int table, int area, DateValue date);

}  // namespace varnel
