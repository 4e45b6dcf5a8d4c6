// varnel overlaps: the schedule overlap check of a data file over a range of
// years, with the lines and the status text its window shows.

#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/tools/overlap_lines.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const bool include_every_year = !TakeFlag(args, "--no-every-year");
  if (args.size() < 2 || args.size() > 3) throw UsageError{"a data file and one or two years are needed"};
  const YearRange years = ReadYearRange(args[1], args.size() == 3 ? args[2] : args[1]);
  const LoadedData loaded = LoadDataFile(args[0], io);
  const ToolResult result = CheckOverlaps(loaded.data->Schedule, years.first, years.last, include_every_year,
                                          static_cast<uint16_t>(years.first));
  for (const auto& line : result.Lines) io.out << line << "\n";
  io.out << result.Status << "\n";
  if (loaded.incomplete) return kExitTrouble;
  return result.Found ? kExitFound : kExitNothingFound;
}

VARNEL_COMMAND(Command{
    "overlaps", "FILE.dat FIRST-YEAR [LAST-YEAR] [--no-every-year]",
    "days on which two or more schedule entries apply, years FIRST to LAST (every-year entries "
    "take part unless --no-every-year), then the count",
    Run, CommandKind::Question});

}  // namespace
}  // namespace varnel::cli
