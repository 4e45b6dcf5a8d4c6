#pragma once
// Whole numbers as the operator types them: decimal with an optional sign,
// or hexadecimal with the prefix 0x. No blanks inside or around.

#include <cstdint>
#include <optional>
#include <string_view>

namespace varnel {

// The value, or nothing when the text is no number or leaves 32 bits.
std::optional<int32_t> ParseWholeNumber(std::string_view text);

}  // namespace varnel
