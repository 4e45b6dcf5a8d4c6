#pragma once
// The text form of the bytes a serial pattern record sends: a comma-separated
// list of quoted character runs ("P1") and byte values (13, 0x0D).
// Params[0] holds the count n (0..15), Params[1..n] the bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/data/device_data.h"

namespace varnel {

using ParamBytes = std::array<uint8_t, kParamCount>;

// The bytes a parameter holds at most.
inline constexpr int kParamLimit = kParamCount - 1;

// Printable runs quoted, other bytes as 0x%02X; all in hexadecimal when the
// first byte is 0x80 or above. A count above 15 is taken as 15.
std::string ParamBytesToText(const ParamBytes& params);

// The number of bytes the text stands for, after writing them to dest.
// Above `limit` (or above 15): that number, dest untouched. -1 for a text that is no valid
// parameter; then the count and the first `limit` bytes of dest are zeroed.
// A character in quotes gives the low 8 bits of its UTF-16 code.
int ParamTextToBytes(std::string_view text, ParamBytes& dest, int limit);

}  // namespace varnel
