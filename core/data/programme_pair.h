#pragma once
// Writing a programme and its general settings as one: both files are
// written beside their targets first and take their places only when both
// were written, so a failure leaves both targets as they were. What stands
// at a target (a folder, a pipe, a file the caller may not write) is refused
// before anything is written.

#include <string>

#include "core/data/device_data.h"

namespace varnel {

// Writes the data file `dat` (over what it holds, as WriteDataFile does:
// what the program does not know stays; a file holding bytes that are no
// text is left as it was, see CheckNoBadBytes) and, when `cfg` is not empty, the
// settings file `cfg`. Throws FileError naming `dat` or `cfg` (never a temporary name)
// when either could not be written; then neither target changed and no
// temporary file is left. Only a folder changed by someone else between the
// two renames could leave the settings file new and the data file old.
void WriteProgrammePair(const std::string& dat, const std::string& cfg, DeviceData& data);

// Throws FileError (FileAction::Save, the first line holding them) when the
// file at `dat` holds bytes that are no text in its encoding: saving over it
// would keep its other sections with U+FFFD in their place. Nothing at
// `dat` is no fault.
void CheckNoBadBytes(const std::string& dat);

// Whether two paths name the same file (also through a link or "..").
bool SameFile(const std::string& a, const std::string& b);

}  // namespace varnel
