#include "cli/area_option.h"

#include <memory>
#include <ostream>

#include "cli/calendar_args.h"
#include "cli/link_cli.h"
#include "core/calendar/area_table.h"
#include "core/data/programme_files.h"

namespace varnel::cli {

AreaArgs TakeAreaArgs(std::vector<std::string>& args) {
  AreaArgs a{TakeOption(args, "--area"), TakeOption(args, "--cfg")};
  if (a.area && a.cfg) throw UsageError{"--area and --cfg exclude each other"};
  return a;
}

AreaChoice ResolveArea(const AreaArgs& given, const std::string& command, CommandIo& io) {
  const auto& area = given.area;
  const auto& cfg = given.cfg;
  if (area) {
    const auto n = ReadArea(*area, command, io);
    if (!n) return {0, kExitUsage};
    return {*n, kExitOk};
  }
  if (cfg) {
    // A file that is no settings file throws; the command line reports it.
    auto data = std::make_unique<DeviceData>();
    ReadSettings(*cfg, *data);
    if (data->Hdr.Area >= kAreaCount) {
      io.err << "varnel " << command << ": the settings file " << *cfg << " names area " << int{data->Hdr.Area}
             << ", which does not exist (0.." << kAreaCount - 1 << ")\n";
      return {0, kExitFailed};
    }
    return {data->Hdr.Area, kExitOk};
  }
  io.err << "varnel " << command << ": no --area or --cfg given, using " << AreaTable[kTokyoArea].Name << " ("
         << kTokyoArea << ")\n";
  return {kTokyoArea, kExitOk};
}

}  // namespace varnel::cli
