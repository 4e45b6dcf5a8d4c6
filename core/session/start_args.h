#pragma once
// The window program's command line: "varnel-utility [FILE]", a data file
// to open at start (the desktop entry passes the file it was given), or
// --help or --version.

#include <string>
#include <vector>

namespace varnel {

struct StartArgs {
  enum class Action { Run, Help, Version, Usage };
  Action action = Action::Run;
  std::string file;   // Run: the data file to open, empty for none
  std::string error;  // Usage: what is wrong, in English as the command line says it
};

// args without the program's name. --help and --version win over anything
// else; "--" ends the options, so a file named "-x.dat" can be given.
StartArgs ParseStartArgs(const std::vector<std::string>& args);

// The text of --help.
std::string StartUsageText();

// What a second start says on stderr before it exits 255.
inline constexpr const char* kAlreadyRunningText = "既に起動しています";

}  // namespace varnel
