// varnel table-for: the time table that runs on a date by the schedule of a
// data file.

#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "cli/english.h"
#include "cli/data_file_args.h"
#include "core/calendar/schedule_resolution.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 2) throw UsageError{"a data file and a date are needed"};
  const DateValue date = ReadDate(args[1]);
  const LoadedData loaded = LoadDataFile(args[0], io);
  int table = -1;
  try {
    table = FindTableForDate(loaded.data->Schedule, date);
  } catch (const DateConvertError&) {
    io.err << "varnel table-for: " << InEnglish(kBadDateText) << ": " << args[1] << "\n";
    return kExitFailed;
  }
  io.out << (table < 0 ? std::string("-") : std::to_string(table + 1)) << "\n";
  return loaded.exit_code;
}

VARNEL_COMMAND(Command{"table-for", "FILE.dat DATE",
                       "the time table (1-32) that runs on DATE, or - when none does", Run});

}  // namespace
}  // namespace varnel::cli
