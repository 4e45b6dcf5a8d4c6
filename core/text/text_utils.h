#pragma once
// Small text helpers shared by the pages, the file formats and the link.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

// "hh:mm:ss"; hours are not limited to 23 (90000 -> "25:00:00").
std::string SecondsToText(int32_t seconds);

// The code of a "code=name" entry whose name equals `name` (the first such
// entry), or the empty text when none does.
std::string KeyForValue(const std::vector<std::string>& entries, std::string_view name);

// The part before the first delimiter (all of the text when there is none)
// and the part after it (empty when there is none).
std::string SplitHead(std::string_view text, std::string_view delimiter);
std::string SplitTail(std::string_view text, std::string_view delimiter);

}  // namespace varnel
