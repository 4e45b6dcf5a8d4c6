// varnel copy: read a data file and write it back under another name, as
// opening it and saving it under that name in the program does.

#include <ostream>

#include "cli/command.h"
#include "cli/english.h"
#include "cli/data_file_args.h"
#include "core/data/data_file.h"
#include "core/io/file_error.h"

namespace varnel::cli {
namespace {

int Run(const std::vector<std::string>& args, CommandIo& io) {
  if (args.size() != 2) throw UsageError{"an input and an output data file are needed"};
  const auto data = LoadDataFile(args[0], io);
  if (!data) return kExitFailed;
  try {
    WriteDataFile(args[1], *data);
  } catch (const FileError& e) {
    io.err << "varnel copy: " << InEnglish(e.what()) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

VARNEL_COMMAND(Command{"copy", "IN.dat OUT.dat", "read a data file and save it under another name",
                       Run});

}  // namespace
}  // namespace varnel::cli
