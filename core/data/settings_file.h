#pragma once
// The general settings file (extension "cfg"): one line of fourteen
// characters, the seven list indexes of the general settings as two
// upper-case hexadecimal digits each, in the order Ser1Baud, Ser1Prty,
// Ser1Stop, Ser2Baud, Ser2Prty, Ser2Stop, Area, followed by CR LF.

#include <string>

#include "core/data/device_data.h"

namespace varnel {

// "0300000300000D" for the initial settings.
std::string SettingsLine(const HdrInfo& hdr);

// Writes the seven indexes of hdr as the only line of the file, replacing it
// atomically. False when that fails (error, when given, then names the file
// and the reason); the previous file stays as it was.
bool WriteSettingsFile(const std::string& path, const HdrInfo& hdr, std::string* error = nullptr);

// Reads a settings file into hdr and sets hdr.HdrInfoChanged. A pair that is
// not two hexadecimal digits gives that field its initial value. Returns
// false, changing nothing, when the file cannot be read, does not hold
// exactly one line, or its line is not 14 characters long.
bool ReadSettingsFile(const std::string& path, HdrInfo& hdr);

}  // namespace varnel
