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
  for (const auto& c : Commands()) {
    os << "  varnel " << c.name << (c.usage.empty() ? "" : " ") << c.usage << "\n"
       << "      " << c.summary << "\n";
  }
}

int Main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    std::cerr << "varnel: a command is missing\n";
    PrintUsage(std::cerr);
    return kExitUsage;
  }
  const std::string& name = args[0];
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
  return varnel::cli::Main(argc, argv);
}
