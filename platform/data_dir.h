#pragma once
// Where the programs find the files shipped with them (help pages, the demo
// programme): in a folder beside the program when it runs from the build
// folder, else in share/varnel-utility/ of the prefix it was installed to
// (bin/../share/varnel-utility/).

#include <string>

namespace varnel::platform {

// The folder of the running program (from /proc/self/exe); empty when unknown.
std::string ProgramDir();

// program_dir/sub, else program_dir/../share/varnel-utility/sub, whichever
// holds the file marker first; the canonical path, or empty when neither does.
std::string FindDataDir(const std::string& program_dir, const std::string& sub, const std::string& marker);

}  // namespace varnel::platform
