#pragma once
// Times as the time table and pattern pages show and read them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// "h:m:s" -> h*3600 + m*60 + s, "m:s" -> m*60 + s, "s" -> s. A part that is
// no number reads as 0; ranges are the caller's to check. The result is held
// within 32 bits.
int32_t ReadTimeText(std::string_view text);

// A time shift as the shift commands read it: an optional leading "+" or "-"
// gives the sign, the rest is read as a time. Nothing when the time read lies
// outside 0..limit seconds.
std::optional<int32_t> ReadShiftText(std::string_view text, int32_t limit);
// "--:MM:SS" with minutes not limited to 59 (5999 -> "--:99:59").
std::string PatternTimeText(int32_t seconds);

}  // namespace varnel
