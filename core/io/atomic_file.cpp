#include "core/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "core/io/file_error.h"

namespace varnel {
namespace {

namespace fs = std::filesystem;

// The file that will really be replaced: a symbolic link is resolved so that
// the rename does not put a plain file in place of the link.
std::string ResolveTarget(const std::string& path) {
  std::error_code ec;
  if (fs::is_symlink(path, ec)) {
    const fs::path target = fs::weakly_canonical(path, ec);
    if (!ec) return target.string();
  }
  return path;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates a new temporary file beside target; returns its descriptor.
int CreateTemporary(const std::string& target, std::string& tmp_path) {
  static std::mt19937_64 rng{std::random_device{}()};
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const std::string base = FolderOf(target) + "/." + NameOf(target) + ".tmp";
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = base;
    for (int i = 0; i < 8; ++i) name += kChars[rng() % (sizeof(kChars) - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      tmp_path = std::move(name);
      return fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// A device or a pipe cannot be replaced by renaming; it is written directly,
// and its failure (a full device) is reported like any other.
void WriteSpecial(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) throw FileError(path, "保存できません (" + ErrnoText(errno) + ")");
  if (!WriteAll(fd, bytes)) {
    const int err = errno;
    ::close(fd);
    throw FileError(path, "保存できません (" + ErrnoText(err) + ")");
  }
  if (::close(fd) != 0) throw FileError(path, "保存できません (" + ErrnoText(errno) + ")");
}

}  // namespace

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
      !S_ISDIR(existing.st_mode)) {
    WriteSpecial(path, bytes);
    return;
  }
  const std::string target = ResolveTarget(path);
  // Renaming would replace a write-protected file as well; it stays protected.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    throw FileError(path, "保存できません (" + ErrnoText(errno) + ")");
  }
  std::string tmp;
  const int fd = CreateTemporary(target, tmp);
  if (fd < 0) throw FileError(path, "保存できません (" + ErrnoText(errno) + ")");

  auto fail = [&](int err, bool close_fd) {
    if (close_fd) ::close(fd);
    ::unlink(tmp.c_str());
    throw FileError(path, "保存できません (" + ErrnoText(err) + ")");
  };

  struct stat st {};
  if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
    if (::fchmod(fd, st.st_mode & 07777) != 0) fail(errno, true);
  }
  if (!WriteAll(fd, bytes)) fail(errno, true);
  if (::fsync(fd) != 0) fail(errno, true);
  if (::close(fd) != 0) fail(errno, false);
  if (::rename(tmp.c_str(), target.c_str()) != 0) fail(errno, false);

  // Make the rename itself durable; a failure here no longer risks the file.
  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace varnel
