#pragma once
// Which schedule entries apply on which days, and which time table runs on a
// date. The first applying entry in list order decides.

#include <cstdint>
#include <span>
#include <vector>

#include "core/data/device_data.h"

namespace varnel {

// Day states written by ResolveYear.
inline constexpr int32_t kDayOutside = 0;   // outside the entry's range
inline constexpr int32_t kDayInRange = 1;   // inside, but no weekday or holiday flag matches
inline constexpr int32_t kDayApplies = 2;   // inside and the entry runs

// Rewrites the day states of every entry up to the first empty one (at most
// 200) for year Y (1 .. 9998; another year raises DateConvertError). A range whose end lies before its start is read as
// wrapping around the year.
void ResolveYear(std::span<SchItem> schedule, uint16_t year);

// TableNo of the first entry that applies on the date (-1 when that entry has
// none), or -1 when no entry applies. A range whose end lies before its start
// never applies here.
int FindTableForDate(std::span<const SchItem> schedule, DateValue date);

// Position of the entry that FindTableForDate takes its answer from, or -1
// when no entry applies.
int FindEntryForDate(std::span<const SchItem> schedule, DateValue date);

// FindEntryForDate for every day of year Y (index j = day j+1), with one
// holiday calendar for the whole year (1 .. 9998).
std::vector<int> FindEntriesForYear(std::span<const SchItem> schedule, int year);

}  // namespace varnel
