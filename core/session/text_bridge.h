#pragma once
// Text forms the grids show, gathered in one place for the window.

#include <array>
#include <cstdint>
#include <string>

namespace varnel {

// "hh:mm:ss"; hours are not limited to 23.
std::string SecondsToText(int seconds);
// The text form of a serial record's parameter bytes.
std::string ParamBytesToText(const std::array<uint8_t, 16>& params);

}  // namespace varnel
