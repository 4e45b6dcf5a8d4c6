// Decoding any date value in the program's range must not crash and must
// round-trip through EncodeDate.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/common/date_value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  int32_t raw;
  std::memcpy(&raw, data, sizeof raw);
  // 1900-01-01 .. 9999-12-31
  const long day = 2 + (static_cast<long>(raw) & 0x7fffffff) % 2958464;
  const auto parts = varnel::DecodeDate(static_cast<double>(day));
  if (varnel::EncodeDate(parts.Year, parts.Month, parts.Day) != static_cast<double>(day)) __builtin_trap();
  return 0;
}
