// varnel never-run: the search for time table steps whose pattern is cut off
// by the next step, for one table, area and date, with the lines and the
// status text its window shows.

#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/tools/never_run_search.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 4) throw UsageError{"a data file, a table, an area and a date are needed"};
  const int table = ReadNumber(args[1], "TABLE", 1, kTableCount);
  const int area = ReadArea(args[2], "AREA");
  const DateValue date = ReadDate(args[3], "DATE");
  const LoadedData loaded = LoadDataFile(args[0], io);
  const ToolResult result = NeverRunSearch(*loaded.data, table - 1, area, date);
  for (const auto& line : result.Lines) io.out << line << "\n";
  io.out << result.Status << "\n";
  if (loaded.incomplete) return kExitTrouble;
  return result.Found ? kExitFound : kExitNothingFound;
}

VARNEL_COMMAND(Command{"never-run", "FILE.dat TABLE AREA DATE",
                       "steps of time table TABLE (1-32) whose pattern is cut off by the next step on "
                       "DATE in AREA (0..48 or its name), then the count",
                       Run, CommandKind::Question});

}  // namespace
}  // namespace varnel::cli
