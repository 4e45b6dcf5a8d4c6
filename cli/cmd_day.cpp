// varnel day FILE.dat DATE [--area AREA | --cfg FILE.cfg]: the run sheet of
// one day, the lines as the run sheet window shows them.

#include <ostream>

#include "cli/area_option.h"
#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/tools/run_sheet.h"

namespace varnel::cli {
namespace {

int RunDaySheet(const std::vector<std::string>& given, CommandIo& io) {
  std::vector<std::string> args = given;
  const AreaArgs area_args = TakeAreaArgs(args);
  if (args.size() != 2 || args[0].empty() || args[0][0] == '-') throw UsageError{"a data file and a date are needed"};
  const DateValue date = ReadDate(args[1], "DATE");
  const int area = ResolveArea(area_args, "day", io);
  const LoadedData loaded = LoadDataFile(args[0], io);
  const DeviceData& data = *loaded.data;
  for (const auto& line : RunSheetLines(data, BuildRunSheet(data, date, area))) io.out << line << "\n";
  return loaded.Exit(CommandKind::Action);
}

VARNEL_COMMAND(Command{"day", "FILE.dat DATE [--area AREA | --cfg FILE.cfg]",
                       "the run sheet of DATE: the time table that runs and every pattern record "
                       "it outputs, at its clock time",
                       RunDaySheet});

}  // namespace
}  // namespace varnel::cli
