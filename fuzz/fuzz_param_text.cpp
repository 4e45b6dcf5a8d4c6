// Any text either converts or is refused, never crashes; bytes read from a
// text come back unchanged through their text form, and any 15 bytes do too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/params/param_codec.h"
#include "core/text/byte_count.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using varnel::ParamBytes;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    // Raw bytes: the first 16 bytes as a parameter.
    ParamBytes p{};
    for (size_t i = 0; i < p.size() && i + 1 < size; ++i) p[i] = data[i + 1];
    p[0] %= 16;
    ParamBytes back{};
    if (varnel::ParamTextToBytes(varnel::ParamBytesToText(p), back, varnel::kParamLimit) != p[0]) __builtin_trap();
    for (int i = 0; i <= p[0]; ++i) {
      if (back[i] != p[i]) __builtin_trap();
    }
    return 0;
  }
  (void)varnel::ByteCountText(text, 15);
  ParamBytes p{};
  const int n = varnel::ParamTextToBytes(text, p, varnel::kParamLimit);
  if (n < -1) __builtin_trap();
  if (n < 0 || n > varnel::kParamLimit) return 0;
  if (p[0] != n) __builtin_trap();
  ParamBytes back{};
  if (varnel::ParamTextToBytes(varnel::ParamBytesToText(p), back, varnel::kParamLimit) != n) __builtin_trap();
  for (int i = 0; i <= n; ++i) {
    if (back[i] != p[i]) __builtin_trap();
  }
  return 0;
}
