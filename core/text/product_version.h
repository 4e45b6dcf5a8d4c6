#pragma once
// The program's version as the version box and the device checks use it.

#include <string>
#include <string_view>

namespace varnel {

// "major.minor.patch.0" of the program for an empty path. Files other than
// the program carry no version information here: the empty text.
std::string ProductVersionText(std::string_view path = {});

// The version text without its dots, first three characters, as a number
// (0 when that is no number): "1.2.3.0" gives 123.
int ProductVersionNumber();
int VersionNumberFromText(std::string_view version_text);

}  // namespace varnel
