/*
 * Entry point of the command line. It runs the command named by the first argument, taken from
 * Commands(), with the remaining arguments, and answers --help, -h and --version itself. The usage
 * text lists every command and collects the names of the question commands, whose exit status
 * follows another rule. A missing or unknown command prints the usage to stderr and returns
 * kExitUsage.
 */
#include <csignal>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/version.h"

namespace varnel::cli {
namespace {

void PrintUsage(std::ostream& os) {
  os << "usage: varnel --help | --version | COMMAND [ARGS]\n"
        "Programs and runs a VARNEK schedule timer, and answers questions about its data files and calendar.\n"
        "'varnel COMMAND --help' shows the usage of one command.\n\n"
        "Commands:\n";
  std::string questions;
  // The question commands are gathered in the same pass for the exit-status paragraph that
  // follows.
  for (const auto& c : Commands()) {
    os << "  varnel " << c.name << (c.usage.empty() ? "" : " ") << c.usage << "\n"
       << "      " << c.summary << "\n";
    if (c.kind == CommandKind::Question) questions += (questions.empty() ? "" : ", ") + c.name;
  }
  os << "\nArguments:\n"
        "  A DATE is yyyy/mm/dd (or yyyy-mm-dd, month and day of one or two digits); a time of day\n"
        "  alone is no date. A YEAR, and the year of a DATE, is 1900..2199. A time is hh:mm:ss.\n"
        "  An AREA is 0..48 or its name as 'varnel areas' lists it.\n"
        "\nExit status:\n"
        "  The commands that answer a question ("
     << questions
     << ") exit 0 when they find nothing,\n"
        "  1 when they find something and 2 on trouble (bad usage, a file or the link failing), as diff\n"
        "  and grep do. Every other command exits 0 on success, 1 on failure and 2 on bad usage.\n"
        "  A bad argument is told with the command's usage before any file is written or any port is\n"
        "  opened.\n";
}

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << "varnel: a command is missing\n";
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  const std::string& name = args[0];
  // Only the first argument is checked for these, so "varnel COMMAND --help" is passed on to the
  // command.
  if (name == "--help" || name == "-h") {
    PrintUsage(std::cout);
    return kExitOk;
  }
  if (name == "--version") {
    std::cout << "varnel " << VARNEL_VERSION_TEXT << "\n";
    return kExitOk;
  }
  for (const auto& c : Commands()) {
    if (c.name != name) continue;
    // The first command whose name matches is run with stdout and stderr, and its exit code is
    // returned.
    CommandIo io{std::cout, std::cerr};
    return RunCommand(c, {args.begin() + 1, args.end()}, io);
  }
  std::cerr << "varnel: unknown command '" << name << "'\n";
  PrintUsage(std::cerr);
  return kExitUsage;
}

}  // namespace
}  // namespace varnel::cli

int main(int argc, char** argv) {
  // A write past the file-size limit (ulimit -f) fails with EFBIG and is told
  // like any failed save, instead of the limit's signal ending the program.
  ::signal(SIGXFSZ, SIG_IGN);
  return varnel::cli::Main(argc, argv);
}
