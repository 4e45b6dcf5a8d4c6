// varnel copy: read a data file and write it back under another name, as
// opening it and saving it under that name in the program does. Where the
// window asks before saving over a file holding bytes that are no text,
// copy refuses and leaves that file as it was.

#include <ostream>

#include "cli/command.h"
#include "cli/data_file_args.h"
#include "core/data/programme_files.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 2) throw UsageError{"an input and an output data file are needed"};
  const LoadedData loaded = LoadDataFile(args[0], io);
  WriteProgramme(args[1], *loaded.data);
  return loaded.Exit(CommandKind::Action);
}

VARNEL_COMMAND(Command{"copy", "IN.dat OUT.dat", "read a data file and save it under another name",
                       Run});

}  // namespace
}  // namespace varnel::cli
