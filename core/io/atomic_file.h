#pragma once
// Saving a file so that it is never lost: the new contents go to a temporary
// file in the target's folder, are flushed to disk and then renamed over the
// target. Until the rename the previous file stays as it was; after a failure
// no temporary file is left behind, and one left by a save that was killed
// between writing and renaming is removed by the next save of that file.

#include <optional>
#include <string>
#include <string_view>

namespace varnel {

// The file a save to path really replaces or creates, the one rule for
// symbolic links of every file the program writes: a link stays a link and
// its target gets the new contents, even when that target does not exist
// yet (it is created); links to links are followed one by one, a link
// relative to its own folder. Throws FileError naming path (FileAction::Save)
// for links that lead back to themselves (FileReason::LinkLoop) and for a
// link into a folder that does not exist (LinkFolderMissing): the file is
// neither put beside the link nor does the link give way to it. A path that
// is no link is its own target.
std::string SaveTarget(const std::string& path);

// Throws FileError (FileAction::Save) when path cannot be saved to
// because of what stands there: a folder, a file that is not a regular file
// (a pipe, a device, a socket), which would block or take the bytes
// somewhere else, or a file the caller may not write. Symbolic links are
// followed as SaveTarget does; a link to nothing is fine (its target is
// created), and its errors are thrown here too.
void CheckSaveTarget(const std::string& path);

// Replaces (or creates) the file at path with bytes, at SaveTarget(path): a
// symbolic link at path stays and its target gets the new contents, even
// when that target does not exist yet. An existing file keeps its permission
// bits; a new one gets 0666 less the umask. A file the caller may not write
// stays as it is (an error, as for any write), and so does a file that is
// not a regular file (CheckSaveTarget). More than kMaxFileBytes is refused,
// since the program would not read it back. Throws FileError naming path
// and the reason.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

// The bytes of the file a save to path writes over, read first to keep what
// the program does not write itself; nothing when no file stands there yet.
// What stops the reading (a name too long, a path through a plain file, no
// access, a file too large) stops the save: FileError naming path, told as
// the save's failure (ReadingForSave).
std::optional<std::string> ReadFileToSaveOver(const std::string& path);

// The temporary name a save of the file NAME uses in its folder: short
// enough for any NAME the file system allows, and the same start for every
// save of NAME, so leftovers can be found.
std::string TemporaryPrefix(std::string_view name);

}  // namespace varnel
