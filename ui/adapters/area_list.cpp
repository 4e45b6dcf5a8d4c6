/*
 * Copies the area table's names into a list, keeping the table's order.
 */
#include "ui/adapters/area_list.h"

#include "core/calendar/area_table.h"

namespace varnel::ui {

std::vector<std::string> AreaNames() {
  std::vector<std::string> names;
  for (const auto& area : AreaTable) names.emplace_back(area.Name);
  return names;
}

}  // namespace varnel::ui
