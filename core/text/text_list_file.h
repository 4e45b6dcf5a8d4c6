#pragma once
// Lists of text lines kept in files (settings file, CSV exports).

#include <string>
#include <vector>

namespace varnel {

// The lines of a text file (CP932, UTF-8, or UTF-8/UTF-16 with a byte order
// mark, as DecodeFileBytes tells them; CR LF, LF or CR line ends; a line end
// at the end of the file adds no empty line). Throws FileError naming the
// file and the reason when it is missing or cannot be read, or when it holds
// bytes that are no text in its encoding (naming the first such line).
std::vector<std::string> LoadListFromFile(const std::string& path);

// Saves the lines, each ended by CR LF, in CP932 (UTF-16LE with a byte order
// mark when CP932 cannot carry the text), replacing the file atomically.
// Throws FileError naming the file and the reason; the previous file then
// stays as it was.
void SaveListToFile(const std::string& path, const std::vector<std::string>& list);

}  // namespace varnel
