#pragma once
// The area a calendar command works with: "--area AREA" (0 .. 48 or its
// name), or the area of the general settings file named by "--cfg FILE.cfg";
// without either, 東京, with a note on stderr.

#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"

namespace varnel::cli {

struct AreaArgs {
  std::optional<std::string> area;
  std::optional<std::string> cfg;
};

// Takes the two options out of args; both together are a usage error.
AreaArgs TakeAreaArgs(std::vector<std::string>& args);

// The area. An unknown --area is bad usage (ArgError); a settings file that
// cannot be read, or that names an area that does not exist, throws like
// any file that fails.
int ResolveArea(const AreaArgs& given, const std::string& command, CommandIo& io);

}  // namespace varnel::cli
