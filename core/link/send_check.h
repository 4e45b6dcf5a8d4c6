#pragma once
// What the device cannot hold is never sent. Before a send's first line the
// parts it sends are checked, and every value the device would not keep as
// the program holds it stops the send, named by its place:
// - a dated schedule entry's year outside 2000..2099: the device keeps two
//   digits, so another year would travel as one of those;
// - an entry's time table number other than 1..32 or none, a step's pattern
//   number other than 1..50 or none: the line would carry its low byte;
// - a general setting beyond its list, or not offered on its port (31250
//   baud is serial port 2's alone).

#include <string>
#include <vector>

#include "core/data/device_data.h"
#include "core/data/programme_parts.h"
#include "core/link/transfer_failure.h"

namespace varnel {

// Every value the device cannot hold, in the order settings, schedule,
// tables; `hdr` is checked when parts.settings.
std::vector<CannotHold> WhatTheDeviceCannotHold(const DeviceData& data, const HdrInfo& hdr,
                                                 const ProgrammeParts& parts);

}  // namespace varnel
