/*
 * Reads the window program's arguments in one pass: --help and --version return at once, any other
 * argument fills the file or records a problem, and a recorded problem makes the result Usage.
 */
#include "core/session/start_args.h"

namespace varnel {

StartArgs ParseStartArgs(const std::vector<std::string>& args) {
  StartArgs result;
  bool options = true;
  for (const std::string& a : args) {
    // Returning here drops any file or error already seen, so "x.dat --help" gives Help with no
    // file.
    if (options && (a == "--help" || a == "-h")) return {StartArgs::Action::Help, {}, {}};
    if (options && a == "--version") return {StartArgs::Action::Version, {}, {}};
    if (options && a == "--") {
      options = false;
    } else if (options && a.size() > 1 && a[0] == '-') {
      // Only the first problem is kept. A lone "-" fails the size check and is taken as the file
      // name.
      if (result.error.empty()) result.error = "unknown option '" + a + "'";
    } else if (!result.file.empty()) {
      if (result.error.empty()) result.error = "one data file at most";
    } else if (a.empty()) {
      if (result.error.empty()) result.error = "an empty file name";
    } else {
      result.file = a;
    }
  }
  // A file found before the error stays in result.file, but the action is still Usage.
  if (!result.error.empty()) result.action = StartArgs::Action::Usage;
  return result;
}

std::string StartUsageText() {
  return "Usage: varnel-utility [FILE]\n"
         "Programs and runs a VARNEK schedule timer: the window program, in Japanese.\n"
         "FILE, a data file (.dat), opens as the window starts.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "      --version  show the version and exit\n"
         "\n"
         "One copy runs at a time: a second start says so on stderr and exits 255.\n";
}

}  // namespace varnel
