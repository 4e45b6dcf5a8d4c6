#include <ostream>

#include "cli/command.h"
#include "platform/serial/com_ports.h"

namespace varnel::cli {
namespace {

int RunPorts(const std::vector<std::string>& args, CommandIo& io) {
  bool with_names = true;
  for (const auto& a : args) {
    if (a == "--numbers") {
      with_names = false;
    } else {
      throw UsageError{"unknown argument: " + a};
    }
  }
  std::vector<std::string> entries;
  platform::EnumComPorts(&entries, with_names);
  // As the options dialog shows it: no port first, then the ports by number.
  io.out << platform::kNoPortItem << "\n";
  for (const auto& e : entries) io.out << e << "\n";
  return kExitOk;
}

VARNEL_COMMAND(Command{"ports", "[--numbers]", "list the COM ports (links COM1..COM16 in the port map and USB serial devices)",
                       RunPorts});

}  // namespace
}  // namespace varnel::cli
