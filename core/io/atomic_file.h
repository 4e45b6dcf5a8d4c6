#pragma once
// Saving a file so that it is never lost: the new contents go to a temporary
// file in the target's folder, are flushed to disk and then renamed over the
// target. Until the rename the previous file stays as it was; after a failure
// no temporary file is left behind.

#include <string>
#include <string_view>

namespace varnel {

// Replaces (or creates) the file at path with bytes. A symbolic link at path
// is followed, so the link stays and its target gets the new contents. An
// existing file keeps its permission bits; a new one gets 0666 less the umask.
// A file the caller may not write stays as it is (an error, as for any write).
// Throws FileError naming path and the reason.
void WriteFileAtomic(const std::string& path, std::string_view bytes);

}  // namespace varnel
