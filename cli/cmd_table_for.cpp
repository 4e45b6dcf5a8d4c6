// varnel table-for: the time table that runs on a date by the schedule of a
// data file.

#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/calendar/schedule_resolution.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 2) throw UsageError{"a data file and a date are needed"};
  const DateValue date = ReadDate(args[1], "DATE");
  const LoadedData loaded = LoadDataFile(args[0], io);
  const int table = FindTableForDate(loaded.data->Schedule, date);
  io.out << (table < 0 ? std::string("-") : std::to_string(table + 1)) << "\n";
  return loaded.Exit(CommandKind::Action);
}

VARNEL_COMMAND(Command{"table-for", "FILE.dat DATE",
                       "the time table (1-32) that runs on DATE, or - when none does", Run});

}  // namespace
}  // namespace varnel::cli
