// varnel overlaps: the schedule overlap check of a data file over a range of
// years, with the lines and the status text its window shows.

#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/tools/overlap_lines.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& all_args, CommandIo& io) {
  std::vector<std::string> args;
  bool include_every_year = true;
  for (const auto& a : all_args) {
    if (a == "--no-every-year") {
      include_every_year = false;
    } else if (a.size() > 1 && a[0] == '-' && !ParseInt(a)) {
      throw UsageError{"unknown option " + a};
    } else {
      args.push_back(a);
    }
  }
  if (args.size() < 2 || args.size() > 3) throw UsageError{"a data file and one or two years are needed"};
  const auto first = ReadYear(args[1], "overlaps", io);
  if (!first) return kExitUsage;
  const auto last = args.size() == 3 ? ReadYear(args[2], "overlaps", io) : first;
  if (!last) return kExitUsage;
  const LoadedData loaded = LoadDataFile(args[0], io);
  const ToolResult result =
      CheckOverlaps(loaded.data->Schedule, *first, *last, include_every_year, static_cast<uint16_t>(*first));
  for (const auto& line : result.Lines) io.out << line << "\n";
  io.out << result.Status << "\n";
  return loaded.exit_code;
}

VARNEL_COMMAND(Command{
    "overlaps", "FILE.dat FIRST-YEAR [LAST-YEAR] [--no-every-year]",
    "days on which two or more schedule entries apply, years FIRST to LAST (every-year entries "
    "take part unless --no-every-year), then the count",
    Run});

}  // namespace
}  // namespace varnel::cli
