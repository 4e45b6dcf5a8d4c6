#pragma once
// The data file (extension "dat"): the schedule, the 32 time tables and the
// 50 patterns with their comments, in INI form (sections "General",
// "Schedule", "TimeTable1".."TimeTable32", "Pattern1".."Pattern50"). The
// general settings are not part of it.
//
// Saving over an existing file keeps its other sections (and their comments)
// and the other keys of "General", but writes "Schedule", every
// "TimeTableN" and every "PatternN" anew: a key the program does not know
// in those sections (a comment, a key of a newer version, an entry past
// "Size"), and a second section of the same name, are not kept. Reading
// tells them, with everything it skipped or corrected, so that the operator
// hears of it before a save makes the loss permanent.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/data_file_notes.h"
#include "core/data/device_data.h"
#include "core/io/file_error.h"

namespace varnel {

// Reads the file at path into the schedule, time tables and patterns of
// data (tags, flags, general settings and clipboards stay), sorting every
// table and pattern. Returns false, changing nothing, when no file exists
// there. The file is read whole before data is touched, so on an error data
// is unchanged: FileError when the file cannot be read, holds none of the
// sections of a data file (an empty file, one cut short in its first
// lines, a file of another kind: FileReason::NotDataFile) or a schedule
// date that does not exist (FileReason::BadDate, naming the entry).
// Reading goes on past what it cannot use, as the Windows version does: an
// entry whose dates are not 10 characters, or a missing "StepN" or
// "RecordN", ends its list; a "Size" that is no count reads as none; a table
// number outside 0..31 reads as none; a time that is not "hh:mm:ss" reads
// as 00:00:00. Each of these, and every key a save would drop, goes to
// notes (replaced; empty for a file the program wrote), and so, first, does
// the first line holding bytes that are no text in the file's encoding
// (UTF-8 or CP932 without a byte order mark; see DecodeFileBytes).
// Comments are read whole, however long; other values are cut at
// kIniValueMaxChars characters, as the profile readers cut them.
bool ReadDataFile(const std::string& path, DeviceData& data, DataFileNotes* notes = nullptr);

// ReadDataFile on the bytes of a file already read; name stands for the file
// in messages.
void ReadDataBytes(std::string_view bytes, const std::string& name, DeviceData& data,
                   DataFileNotes* notes = nullptr);

// The bytes WriteDataFile saves, in memory: `existing` is the file saved
// over (empty for a new one), name stands for it in errors. Throws FileError
// only for more lines than the program reads back.
std::string WriteDataBytes(std::string_view existing, const std::string& name, DeviceData& data);

// What a save does with a file it saves over that holds bytes that are no
// text in its encoding (see DecodeFileBytes). Its other sections are kept,
// so a save would write U+FFFD in their place (and, as CP932 cannot carry
// U+FFFD, the whole file in UTF-16).
enum class OverBadBytes {
  Refuse,   // write nothing and tell where they are
  Replace,  // the operator agreed: save, with U+FFFD in their place
};

// Writes the schedule, time tables and patterns of data into the file at
// path, keeping its unknown sections and the keys of "General" (see above);
// sorts every table and pattern of data first. A folder, a pipe or a device
// at path is refused before anything is read or written. The file is
// replaced atomically: on failure (FileError naming the file and the reason)
// the previous file stays as it was. Returns nullopt when the file was
// written; when the file at path holds bytes that are no text and `over` is
// Refuse, writes nothing and returns where they are, as reading the file
// tells them (FileAction::Read, FileReason::BadBytes..., the first such
// line).
std::optional<FileProblem> WriteDataFile(const std::string& path, DeviceData& data,
                                         OverBadBytes over = OverBadBytes::Refuse);

}  // namespace varnel
