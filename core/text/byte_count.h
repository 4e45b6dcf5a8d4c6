#pragma once
// The live byte counter of a serial send parameter text, shown while the
// operator types it.

#include <string>
#include <string_view>

namespace varnel {

struct ByteCount {
  bool ok = false;
  std::string text;    // "n/limit バイト" or "n/limit バイト 超過!" when ok
  std::string reason;  // "カンマが必要" or "不正な値" when not
};

ByteCount ByteCountText(std::string_view param_text, unsigned limit);

}  // namespace varnel
