// varnel sun AREA YEAR [-o FILE.csv]: the sunrise/sunset list as its CSV
// export writes it, on stdout or into the file (CP932, CR LF, saved
// atomically, as the list window's export does).

#include <ostream>

#include "cli/calendar_args.h"
#include "cli/command.h"
#include "core/text/text_list_file.h"
#include "core/tools/sun_list.h"

namespace varnel::cli {
namespace {

int RunSun(const std::vector<std::string>& all_args, CommandIo& io) {
  std::vector<std::string> args;
  std::string csv_path;
  bool to_file = false;
  for (size_t i = 0; i < all_args.size(); ++i) {
    if (all_args[i] == "-o") {
      if (to_file || i + 1 >= all_args.size() || all_args[i + 1].empty()) {
        throw UsageError{"-o needs one file name"};
      }
      to_file = true;
      csv_path = all_args[++i];
    } else {
      args.push_back(all_args[i]);
    }
  }
  if (args.size() != 2) throw UsageError{"an area and a year expected"};
  const int area = ReadArea(args[0], "AREA");
  const int year = ReadYear(args[1], "YEAR");
  const auto lines = SunListCsvLines(FillSunList(area, year));
  if (to_file) {
    SaveListToFile(csv_path, lines);
    return kExitOk;
  }
  for (const auto& line : lines) io.out << line << "\n";
  return kExitOk;
}

VARNEL_COMMAND(Command{"sun", "AREA YEAR [-o FILE.csv]",
                       "sunrise/sunset list of an area (0..48 or its name) for YEAR, as CSV lines",
                       RunSun});

}  // namespace
}  // namespace varnel::cli
