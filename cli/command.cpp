/*
 * Keeps the registry of subcommands and runs each with shared argument conventions. VARNEL_COMMAND
 * calls RegisterCommand during static initialisation, and RegisterCommand inserts each command, in
 * name order, into a function-local vector that Commands returns. RunCommand splits the command's
 * usage text into words and options and copies the arguments in order. While copying, it answers
 * --help and refuses options the usage does not name. It then calls the command and turns
 * UsageError, ArgError, FileError and any other std::exception into a message and an exit code.
 */
#include "cli/command.h"

#include <algorithm>
#include <exception>
#include <ostream>

#include "cli/english.h"

namespace varnel::cli {
namespace {

// The vector is built on first use, so registrations from static initialisers in other files can
// reach it in any order.
std::vector<Command>& Registry() {
  static std::vector<Command> commands;
  return commands;
}

constexpr std::string_view kEndOfOptions = "--";

// The words of a usage text; brackets, parentheses and bars are words of
// their own, so "[--numbers]" is "[", "--numbers", "]".
std::vector<std::string> UsageWords(const std::string& usage) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  // For "-o FILE.dat [--cfg FILE.cfg]" the words are "-o", "FILE.dat", "[", "--cfg", "FILE.cfg",
  // "]".
  for (const char c : usage) {
    if (c == ' ' || c == '\t' || c == '\n') {
      flush();
    } else if (c == '[' || c == ']' || c == '(' || c == ')' || c == '|') {
      flush();
      words.push_back(std::string(1, c));
    } else {
      word += c;
    }
  }
  flush();
  return words;
}

bool IsOptionWord(const std::string& w) {
  // A lone "-" is too short and "--" ends the options, so neither counts as an option name.
  return w.size() > 1 && w[0] == '-' && w != kEndOfOptions;
}

bool IsSeparator(const std::string& w) {
  return w == "[" || w == "]" || w == "(" || w == ")" || w == "|";
}

// A negative number ("-1") is an operand, not an option.
bool LooksLikeOption(const std::string& arg) {
  // "-o" looks like an option, while "-1" and a lone "-" do not.
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

bool IsHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

std::string UsageLine(const Command& command) {
  return "usage: varnel " + command.name + (command.usage.empty() ? "" : " ") + command.usage;
}

int BadUsage(const Command& command, const std::string& message, CommandIo& io) {
  io.err << "varnel " << command.name << ": " << message << "\n"
         << UsageLine(command) << "\n"
         << "Try 'varnel " << command.name << " --help' for more information.\n";
  return kExitUsage;
}

}  // namespace

bool TakeFlag(std::vector<std::string>& args, const std::string& name) {
  auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return false;
  args.erase(it);
  // The check runs after the first copy is erased, so it finds only a second copy.
  if (std::find(args.begin(), args.end(), name) != args.end()) throw UsageError{name + " given twice"};
  return true;
}

std::optional<std::string> TakeOption(std::vector<std::string>& args, const std::string& name) {
  auto it = std::find(args.begin(), args.end(), name);
  if (it == args.end()) return std::nullopt;
  // A name given as the last argument has no value to take.
  if (it + 1 == args.end()) throw UsageError{name + " needs a value"};
  std::string value = *(it + 1);
  // Removes the name and its value together.
  args.erase(it, it + 2);
  if (std::find(args.begin(), args.end(), name) != args.end()) throw UsageError{name + " given twice"};
  return value;
}

bool RegisterCommand(Command command, const char* source_file) {
  command.source_file = source_file ? source_file : "";
  auto& reg = Registry();
  // lower_bound keeps the registry sorted by name; a command whose name is already present goes
  // before the one registered earlier.
  const auto at = std::lower_bound(reg.begin(), reg.end(), command.name,
                                   [](const Command& c, const std::string& n) { return c.name < n; });
  reg.insert(at, std::move(command));
  return true;
}

const std::vector<Command>& Commands() {
  return Registry();
}

std::vector<UsageOption> UsageOptions(const std::string& usage) {
  const auto words = UsageWords(usage);
  std::vector<UsageOption> options;
  for (size_t i = 0; i < words.size(); ++i) {
    if (!IsOptionWord(words[i])) continue;
    // An option takes a value when the next word is a placeholder: "--port N" takes one, while
    // "[--numbers]" is followed by "]" and takes none. When a name appears twice, only its first
    // occurrence is kept.
    const bool value = i + 1 < words.size() && !IsSeparator(words[i + 1]) && !IsOptionWord(words[i + 1]) &&
                       words[i + 1] != kEndOfOptions;
    const auto same = [&](const UsageOption& o) { return o.name == words[i]; };
    if (std::none_of(options.begin(), options.end(), same)) options.push_back({words[i], value});
  }
  return options;
}

int FailureExit(CommandKind kind) {
  switch (kind) {
    case CommandKind::Action:
      return kExitFailed;
    case CommandKind::Question:
      return kExitTrouble;
  }
  // Reached only when kind holds a value outside the two enumerators.
  return kExitFailed;
}

std::string ExitCodesText(CommandKind kind) {
  switch (kind) {
    case CommandKind::Action:
      return "exit status: 0 done, 1 failed, 2 bad usage";
    case CommandKind::Question:
      return "exit status: 0 nothing found, 1 found, 2 trouble (bad usage, a file or the link failing)";
  }
  return {};
}

std::string UsageText(const Command& command) {
  return UsageLine(command) + "\n  " + command.summary + "\n  " + ExitCodesText(command.kind) + "\n";
}

int RunCommand(const Command& command, const std::vector<std::string>& given, CommandIo& io) {
  const auto options = UsageOptions(command.usage);
  const auto words = UsageWords(command.usage);
  // A command whose usage names "--" reads it itself; for the others it is
  // taken away here.
  const bool passes_end = std::find(words.begin(), words.end(), kEndOfOptions) != words.end();
  std::vector<std::string> args;
  try {
    for (size_t i = 0; i < given.size(); ++i) {
      const std::string& arg = given[i];
      if (arg == kEndOfOptions) {
        // The rest are operands, even when they begin with a dash.
        args.insert(args.end(), given.begin() + static_cast<long>(i) + (passes_end ? 0 : 1), given.end());
        break;
      }
      args.push_back(arg);
      // Help is answered wherever it appears before "--", before the command runs and before any
      // unknown option is refused.
      if (IsHelp(arg)) {
        io.out << UsageText(command);
        return kExitOk;
      }
      // Operands and negative numbers are copied without a check.
      if (!LooksLikeOption(arg)) continue;
      const auto known = std::find_if(options.begin(), options.end(),
                                      [&](const UsageOption& o) { return o.name == arg; });
      if (known == options.end()) throw UsageError{"unknown option '" + arg + "'"};
      // The following argument is copied as the value even when it begins with a dash; at the end
      // of the list nothing is copied, and the command's TakeOption reports the missing value.
      if (known->takes_value && i + 1 < given.size()) args.push_back(given[++i]);
    }
    // Options stay in args in their given order, for the command to take with TakeFlag and
    // TakeOption.
    return command.run(args, io);
  } catch (const UsageError& e) {
    return BadUsage(command, e.message, io);
  } catch (const ArgError& e) {
    return BadUsage(command, InEnglish(e), io);
  } catch (const FileError& e) {
    // A file that cannot be read or written: named, with the reason.
    io.err << "varnel " << command.name << ": " << InEnglish(e.Problem()) << "\n";
    // FailureExit gives 1 for an action and 2 for a question.
    return FailureExit(command.kind);
  } catch (const std::exception& e) {
    io.err << "varnel " << command.name << ": " << e.what() << "\n";
    return FailureExit(command.kind);
  }
}

}  // namespace varnel::cli
