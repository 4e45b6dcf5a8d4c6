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
// atomically. Throws FileError naming the file and the reason; the previous
// file then stays as it was.
void WriteSettingsFile(const std::string& path, const HdrInfo& hdr);

// Reads a settings file into hdr and sets hdr.HdrInfoChanged. A pair that is
// not two hexadecimal digits gives that field its initial value. Throws
// FileError, changing nothing, when the file is missing or cannot be read,
// or (FileReason::NotSettingsFile) does not hold exactly one line of 14
// characters.
void ReadSettingsFile(const std::string& path, HdrInfo& hdr);

}  // namespace varnel
