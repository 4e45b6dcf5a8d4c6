#pragma once
// Lists of text lines kept in files (settings file, CSV exports).

#include <string>
#include <vector>

namespace varnel {

// Loads the lines of a text file (CP932, or UTF-8/UTF-16 with a byte order
// mark; CR LF, LF or CR line ends; a line end at the end of the file adds no
// empty line). False when the file cannot be read; the list is then unchanged.
bool LoadListFromFile(const std::string& path, std::vector<std::string>& list);

// Saves the lines, each ended by CR LF, in CP932 (UTF-16LE with a byte order
// mark when CP932 cannot carry the text), replacing the file atomically.
// False when that fails; the previous file then stays as it was, and error
// (when given) receives a message naming the file and the reason.
bool SaveListToFile(const std::string& path, const std::vector<std::string>& list,
                    std::string* error = nullptr);

}  // namespace varnel
