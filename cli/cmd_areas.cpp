// varnel areas: the area numbers and names the device knows.

#include <ostream>

#include "cli/command.h"
#include "core/calendar/area_table.h"

namespace varnel::cli {
namespace {

int RunAreas(const std::vector<std::string>& args, CommandIo& io) {
  if (!args.empty()) throw UsageError{"no arguments expected"};
  for (int a = 0; a < kAreaCount; ++a) io.out << a << " " << AreaTable[a].Name << "\n";
  return kExitOk;
}

VARNEL_COMMAND(Command{"areas", "", "list the areas for sunrise and sunset (number and name)", RunAreas});

}  // namespace
}  // namespace varnel::cli
