#include "cli/command.h"

#include <algorithm>

namespace varnel::cli {
namespace {

std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

}  // namespace

bool RegisterCommand(Command command) {
  auto& reg = Registry();
  const auto at = std::lower_bound(reg.begin(), reg.end(), command.name,
                                   [](const Command& c, const std::string& n) { return c.name < n; });
  reg.insert(at, std::move(command));
  return true;
}

const std::vector<Command>& Commands() {
  return Registry();
}

}  // namespace varnel::cli
