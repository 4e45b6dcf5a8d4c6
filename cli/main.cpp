#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/command.h"
#include "core/version.h"

namespace varnel::cli {
namespace {

void PrintUsage(std::ostream& os) {
  os << "usage: varnel --help | --version | COMMAND [ARGS]\n";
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
    try {
      return c.run({args.begin() + 1, args.end()}, io);
    } catch (const UsageError& e) {
      std::cerr << "varnel " << name << ": " << e.message << "\n"
                << "usage: varnel " << name << " " << c.usage << "\n";
      return kExitUsage;
    } catch (const std::exception& e) {
      // A file that cannot be read or written: its message names the file
      // and the reason.
      std::cerr << "varnel " << name << ": " << e.what() << "\n";
      return kExitFailed;
    }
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
