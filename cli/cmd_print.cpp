// varnel print: the whole programme of a data file as tab-separated text.

#include <ostream>

#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/tools/programme_text.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 1) throw UsageError{"one data file is needed"};
  const LoadedData loaded = LoadDataFile(args[0], io);
  io.out << ProgrammeText(*loaded.data);
  return loaded.Exit(CommandKind::Action);
}

VARNEL_COMMAND(Command{"print", "FILE.dat",
                       "print the schedule, time tables and patterns of a data file", Run});

}  // namespace
}  // namespace varnel::cli
