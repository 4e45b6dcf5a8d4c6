#pragma once
// The `varnel` command line: each subcommand lives in its own file and
// registers itself with VARNEL_COMMAND, so adding one touches no other file.
//
// The conventions every command gets from RunCommand, without code of its
// own: `--help` and `-h` print the command's usage and exit 0; an option the
// usage text does not name is refused with exit 2; `--` ends the options.
//
// Exit codes. A command that answers a question (compare, check, overlaps,
// never-run) exits 0 when it finds nothing, 1 when it finds something and 2
// on trouble (bad usage, a file or the link failing), as diff and grep do.
// Every other command exits 0 on success, 1 on failure and 2 on bad usage.
// Arguments are checked before any file is written or any port is opened.
// So the usage text must name every option the command takes, each option
// followed by its value's placeholder when it takes one:
//   "(--port N | --device PATH) -o FILE.dat [--cfg FILE.cfg] [--numbers]"

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace varnel::cli {

// Exit codes of a command that does something.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// Exit codes of a command that answers a question.
inline constexpr int kExitNothingFound = 0;
inline constexpr int kExitFound = 1;
inline constexpr int kExitTrouble = 2;

enum class CommandKind {
  Action,    // 0 success, 1 failure, 2 bad usage
  Question,  // 0 nothing found, 1 found, 2 trouble
};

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
  CommandKind kind = CommandKind::Action;
  // The source file that registered the command (set by RegisterCommand).
  std::string source_file{};
};

// A bad argument: main prints the message, the command's usage, exits 2.
struct UsageError {
  std::string message;
};

// Takes a flag without value out of args; whether it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& name);
// Takes "NAME VALUE" out of args; nullopt when absent.
std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name);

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

// The exit code of a command that failed: 1 for an action, 2 for a
// question (whose 1 means it found something).
int FailureExit(CommandKind kind);

// What the exit codes of a kind of command mean, one line.
std::string ExitCodesText(CommandKind kind);

// "usage: varnel NAME USAGE", the summary and the exit codes, as --help
// prints them.
std::string UsageText(const Command& command);

// Runs the command with the conventions above: help, refused options, usage
// errors and bad arguments (message and usage on io.err, exit 2), and an
// exception that escapes the command (its message on io.err, exit
// FailureExit).
int RunCommand(const Command& command, const std::vector<std::string>& args, CommandIo& io);

}  // namespace varnel::cli

#define VARNEL_CLI_CONCAT2(a, b) a##b
#define VARNEL_CLI_CONCAT(a, b) VARNEL_CLI_CONCAT2(a, b)
#define VARNEL_COMMAND(...) \
  static const bool VARNEL_CLI_CONCAT(varnel_command_registered_, __LINE__) = \
      ::varnel::cli::RegisterCommand(__VA_ARGS__)
