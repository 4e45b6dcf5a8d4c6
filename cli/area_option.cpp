/*
 * Takes the calendar commands' area options out of the argument list and turns them into an area
 * number. TakeAreaArgs runs first, so the caller can check the arguments that are left.
 * ResolveArea then uses --area, or else the area stored in the settings file given by --cfg, or
 * else the Tokyo area with a note on stderr.
 */
#include "cli/area_option.h"

#include <memory>
#include <ostream>
#include <stdexcept>

#include "cli/calendar_args.h"
#include "cli/link_cli.h"
#include "core/calendar/area_table.h"
#include "core/data/programme_files.h"

namespace varnel::cli {

AreaArgs TakeAreaArgs(std::vector<std::string>& args) {
  AreaArgs a{TakeOption(args, "--area"), TakeOption(args, "--cfg")};
  // Rejecting both options here means ResolveArea, which tries area before cfg, never has to
  // choose between them.
  if (a.area && a.cfg) throw UsageError{"--area and --cfg exclude each other"};
  return a;
}

int ResolveArea(const AreaArgs& given, const std::string& command, CommandIo& io) {
  const auto& area = given.area;
  const auto& cfg = given.cfg;
  if (area) return ReadArea(*area, "--area");
  if (cfg) {
    // A file that is no settings file throws; the command line reports it.
    auto data = std::make_unique<DeviceData>();
    ReadSettings(*cfg, *data);
    // A readable file can still hold any number, so the area is range-checked before it is used as
    // an index into AreaTable.
    if (data->Hdr.Area >= kAreaCount) {
      throw std::runtime_error("the settings file " + *cfg + " names area " + std::to_string(data->Hdr.Area) +
                               ", which does not exist (0.." + std::to_string(kAreaCount - 1) + ")");
    }
    return data->Hdr.Area;
  }
  io.err << "varnel " << command << ": no --area or --cfg given, using " << AreaTable[kTokyoArea].Name << " ("
         << kTokyoArea << ")\n";
  return kTokyoArea;
}

}  // namespace varnel::cli
