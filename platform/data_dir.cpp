/*
 * Finds the running program's folder through the /proc link and checks two candidate data folders
 * relative to it, keeping the first that holds the marker file.
 */
#include "platform/data_dir.h"

#include <filesystem>

namespace varnel::platform {

namespace fs = std::filesystem;

std::string ProgramDir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Any failure reading the link gives an empty string, which FindDataDir reports as not found.
  return ec ? std::string() : exe.parent_path().string();
}

std::string FindDataDir(const std::string& program_dir, const std::string& sub, const std::string& marker) {
  if (program_dir.empty()) return {};
  const fs::path base(program_dir);
  for (const fs::path& dir : {base / sub, base / ".." / "share" / "varnel-utility" / sub}) {
    std::error_code ec;
    if (fs::is_regular_file(dir / marker, ec)) return fs::weakly_canonical(dir, ec).string();
  }
  return {};
}

}  // namespace varnel::platform
