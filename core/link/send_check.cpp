/*
 * Collects every value that would stop a send, checking only the parts ProgrammeParts names.
 * Settings are checked by their list positions, the schedule's used entries by years and table
 * numbers, and the chosen tables' used steps by pattern numbers. Problems accumulate in that
 * order, so one call reports them all rather than only the first.
 */
#include "core/link/send_check.h"

#include "core/calendar/area_table.h"
#include "core/data/hdr_selections.h"
#include "core/data/schedule_ops.h"
#include "core/data/slot_list.h"

namespace varnel {
namespace {

// A year within kDeviceFirstYear..kDeviceLastYear, both ends included, records nothing; otherwise
// the year itself is the value, and start tells the first day from the last.
void CheckYear(int entry, bool start, const SchDay& day, std::vector<CannotHold>& out) {
  if (day.year >= kDeviceFirstYear && day.year <= kDeviceLastYear) return;
  out.push_back({.problem = HoldProblem::YearOutside, .entry = entry, .value = day.year, .start = start});
}

void CheckSettings(const HdrInfo& hdr, std::vector<CannotHold>& out) {
  const HdrSelections values = HdrToSelections(hdr);
  for (int i = 0; i < kHdrListCount; ++i) {
    const auto list = static_cast<HdrList>(i);
    const int length = HdrListLength(list, kAreaCount);
    if (values[i] < length) continue;
    // A position past the end of serial port 1's baud list that equals the MIDI index gets its own
    // problem; any other overflow reports the list's last valid position as high.
    if (list == kSer1Baud && values[i] == kMidiBaudIndex) {
      out.push_back({.problem = HoldProblem::MidiOnPort1, .list = i, .value = values[i]});
    } else {
      out.push_back({.problem = HoldProblem::NotInList, .list = i, .value = values[i], .high = length - 1});
    }
  }
}

}  // namespace

std::vector<CannotHold> WhatTheDeviceCannotHold(const DeviceData& data, const HdrInfo& hdr,
                                                const ProgrammeParts& parts) {
  std::vector<CannotHold> out;
  if (parts.settings) CheckSettings(hdr, out);
  if (parts.schedule) {
    for (int i = 0; i < kSchItemCount; ++i) {
      const SchItem& e = data.Schedule[i];
      if (!SlotUsed(e)) continue;
      // Every-year entries carry no year, so only dated entries have their years checked.
      if (e.Kind != kSchEveryYear) {
        CheckYear(i, true, SchStartDay(e), out);
        CheckYear(i, false, SchEndDay(e), out);
      }
      // -1 is allowed as no table; the value is widened to 64 bits before the +1, so it counts
      // from 1 without overflowing.
      if (e.TableNo < -1 || e.TableNo >= kTableCount) {
        out.push_back({.problem = HoldProblem::NoSuchTable, .entry = i, .value = int64_t{e.TableNo} + 1});
      }
    }
  }
  for (int t = 0; t < kTableCount; ++t) {
    if (!parts.tables[t]) continue;
    for (int s = 0; s < kStepCount; ++s) {
      const TblStep& step = data.Tables[t].Steps[s];
      if (!SlotUsed(step) || (step.PatternNo >= -1 && step.PatternNo < kPatternCount)) continue;
      out.push_back({.problem = HoldProblem::NoSuchPattern, .table = t, .step = s, .value = step.PatternNo + 1});
    }
  }
  return out;
}

}  // namespace varnel
