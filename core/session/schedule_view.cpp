/*
 * Passes the shown year to the calendar resolver for the schedule entries.
 */
#include "core/session/schedule_view.h"

#include "core/calendar/schedule_resolution.h"

namespace varnel {

void ResolveShownYear(DeviceData& data, uint16_t year) { ResolveYear(data.Schedule, year); }

}  // namespace varnel
