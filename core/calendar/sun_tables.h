#pragma once
// Sunrise and sunset of the 49 areas, looked up in constant tables: 61
// samples per area, sample k on day 6k of the year (day 0 = December 31 of
// the year before), in minutes after local midnight, Japan standard time.
// The same samples serve every year.

#include <array>
#include <cstdint>

#include "core/calendar/area_table.h"
#include "core/common/date_value.h"

namespace varnel {

inline constexpr int kSunSamples = 61;
using SunTable = std::array<std::array<uint16_t, kSunSamples>, kAreaCount>;

extern const SunTable SunriseTable;
extern const SunTable SunsetTable;

// Seconds after midnight, always whole minutes. The area must be 0 .. 48;
// another number raises std::out_of_range.
int SunriseTime(int area, DateValue date);
int SunsetTime(int area, DateValue date);

}  // namespace varnel
