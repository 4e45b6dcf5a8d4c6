#pragma once
// The UTF-16 code units of a UTF-8 text, for the places where the device's
// rules count characters or take a character's code. A byte that does not
// belong to a valid UTF-8 sequence stands for itself, one unit.

#include <string>
#include <string_view>

namespace varnel {

std::u16string ToUtf16Units(std::string_view utf8);

}  // namespace varnel
