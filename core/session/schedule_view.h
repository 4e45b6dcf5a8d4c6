#pragma once
// The schedule page's year bars show the day states of the year shown.

#include <cstdint>

#include "core/data/device_data.h"

namespace varnel {

// Rewrites the day states of the schedule for the year shown.
void ResolveShownYear(DeviceData& data, uint16_t year);

}  // namespace varnel
