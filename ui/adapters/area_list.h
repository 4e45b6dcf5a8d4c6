#pragma once
// The names of the areas, in the order of the area table.

#include <string>
#include <vector>

namespace varnel::ui {

std::vector<std::string> AreaNames();

}  // namespace varnel::ui
