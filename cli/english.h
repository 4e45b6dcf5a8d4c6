#pragma once
// The command line speaks English. The core writes its messages in Japanese
// for the window; InEnglish gives the command line's words for them. Names
// in a message that are data (a file's path, an INI section or key, a value
// read) are kept as they are; a message with no English words here is
// passed through unchanged.

#include <string>

#include "cli/arg_error.h"

namespace varnel::cli {

std::string InEnglish(const std::string& message);

// "DATE '23:59' is a time of day, not a date".
std::string InEnglish(const ArgError& error);

}  // namespace varnel::cli
