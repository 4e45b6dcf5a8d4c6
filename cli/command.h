#pragma once
// The `varnel` command line: each subcommand lives in its own file and
// registers itself with VARNEL_COMMAND, so adding one touches no other file.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace varnel::cli {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct CommandIo {
  std::ostream& out;
  std::ostream& err;
};

struct Command {
  std::string name;
  std::string usage;    // arguments, e.g. "TEXT | --bytes \"50 31 0D\""
  std::string summary;  // one line for --help
  // args exclude the program and subcommand names. Return an exit code;
  // throw UsageError for a bad argument.
  std::function<int(const std::vector<std::string>& args, CommandIo& io)> run;
};

// A bad argument: main prints the message, the command's usage, exits 2.
struct UsageError {
  std::string message;
};

bool RegisterCommand(Command command);
const std::vector<Command>& Commands();

}  // namespace varnel::cli

#define VARNEL_CLI_CONCAT2(a, b) a##b
#define VARNEL_CLI_CONCAT(a, b) VARNEL_CLI_CONCAT2(a, b)
#define VARNEL_COMMAND(...) \
  static const bool VARNEL_CLI_CONCAT(varnel_command_registered_, __LINE__) = \
      ::varnel::cli::RegisterCommand(__VA_ARGS__)
