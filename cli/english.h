#pragma once
// The command line speaks English. The core writes its messages in Japanese
// for the window; InEnglish gives the command line's words for them. Names
// in a message that are data (a file's path, an INI section or key, a value
// read) are kept as they are; a message with no English words here is
// passed through unchanged.

#include <string>

namespace varnel::cli {

std::string InEnglish(const std::string& message);

}  // namespace varnel::cli
