#pragma once
// The `varnel` command line: each subcommand lives in its own file and
// registers itself with VARNEL_COMMAND, so adding one touches no other file.
//
// The conventions every command gets from RunCommand, without code of its
// own: `--help` and `-h` print the command's usage and exit 0; an option the
// usage text does not name is refused with exit 2; `--` ends the options.
// So the usage text must name every option the command takes, each option
// followed by its value's placeholder when it takes one:
//   "(--port N | --device PATH) -o FILE.dat [--cfg FILE.cfg] [--numbers]"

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
  // The source file that registered the command (set by RegisterCommand).
  std::string source_file{};
};

// A bad argument: main prints the message, the command's usage, exits 2.
struct UsageError {
  std::string message;
};

bool RegisterCommand(Command command, const char* source_file = __builtin_FILE());
const std::vector<Command>& Commands();

// An option a usage text names, and whether a value follows it.
struct UsageOption {
  std::string name;  // "--port", "-o"
  bool takes_value = false;
  bool operator==(const UsageOption&) const = default;
};
// The options named in a usage text, in their order, each once. "--" (the end
// of the options) is not among them.
std::vector<UsageOption> UsageOptions(const std::string& usage);

// "usage: varnel NAME USAGE" and the summary, as --help prints them.
std::string UsageText(const Command& command);

// Runs the command with the conventions above: help, refused options, usage
// errors (message and usage on io.err, exit 2), and an exception that escapes
// the command (its message on io.err, exit 1).
int RunCommand(const Command& command, const std::vector<std::string>& args, CommandIo& io);

}  // namespace varnel::cli

#define VARNEL_CLI_CONCAT2(a, b) a##b
#define VARNEL_CLI_CONCAT(a, b) VARNEL_CLI_CONCAT2(a, b)
#define VARNEL_COMMAND(...) \
  static const bool VARNEL_CLI_CONCAT(varnel_command_registered_, __LINE__) = \
      ::varnel::cli::RegisterCommand(__VA_ARGS__)
