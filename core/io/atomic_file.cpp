#include "core/io/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "core/io/file_error.h"
#include "core/io/text_file.h"

namespace varnel {
namespace {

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

[[noreturn]] void SaveFails(const std::string& path, FileReason reason, int error = 0) {
  throw FileError(path, FileAction::Save, reason, error);
}

// A file of a type that cannot be saved over: all but a regular file.
void CheckType(const std::string& path, mode_t mode) {
  if (S_ISDIR(mode)) SaveFails(path, FileReason::Folder);
  if (!S_ISREG(mode)) SaveFails(path, FileReason::NotRegularFile);
}

// Looks at what stands at target: false when nothing does yet. A folder, a
// file of another kind or a file the caller may not write cannot be saved
// over (renaming would replace a write-protected file as well; it stays
// protected).
bool TargetStands(const std::string& path, const std::string& target, struct stat& st) {
  if (::stat(target.c_str(), &st) != 0) return false;
  CheckType(path, st.st_mode);
  if (::access(target.c_str(), W_OK) != 0) SaveFails(path, FileReason::System, errno);
  return true;
}

// Removes temporary files of earlier saves of this target that ended
// between writing and renaming. A save in progress holds a lock on its
// temporary file, so only abandoned ones are taken.
void RemoveLeftovers(const std::string& target) {
  const std::string folder = FolderOf(target);
  const std::string name = NameOf(target);
  const std::string prefix = TemporaryPrefix(name);
  const std::string old_prefix = "." + name + ".tmp";  // the long form of earlier versions
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  std::vector<std::string> leftovers;
  while (const dirent* e = ::readdir(dir)) {
    const std::string entry = e->d_name;
    for (const std::string& p : {prefix, old_prefix}) {
      if (entry.size() == p.size() + 8 && entry.compare(0, p.size(), p) == 0) {
        leftovers.push_back(entry);
        break;
      }
    }
  }
  ::closedir(dir);
  for (const auto& entry : leftovers) {
    const std::string file = folder + "/" + entry;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
      ::unlink(file.c_str());
    }
    ::close(fd);
  }
}

// Creates a new temporary file beside target, locked while it is written;
// returns its descriptor.
int CreateTemporary(const std::string& target, std::string& tmp_path) {
  static std::mt19937_64 rng{std::random_device{}()};
  static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  const std::string base = FolderOf(target) + "/" + TemporaryPrefix(NameOf(target));
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = base;
    for (int i = 0; i < 8; ++i) name += kChars[rng() % (sizeof(kChars) - 1)];
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      ::flock(fd, LOCK_EX);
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

}  // namespace

std::string SaveTarget(const std::string& path) {
  std::string target = path;
  bool linked = false;
  for (int depth = 0; depth < 40; ++depth) {
    std::vector<char> buf(4096);
    const ssize_t n = ::readlink(target.c_str(), buf.data(), buf.size());
    if (n < 0) {
      // Not a link (or nothing there): this is the file. A link cannot
      // make the folder it points into; the file goes nowhere else.
      if (linked) {
        struct stat st {};
        const std::string folder = FolderOf(target);
        if (::stat(folder.c_str(), &st) != 0 && errno == ENOENT) {
          FileProblem problem{path, FileAction::Save, FileReason::LinkFolderMissing};
          problem.folder = folder;
          throw FileError(problem);
        }
      }
      return target;
    }
    if (static_cast<size_t>(n) >= buf.size()) SaveFails(path, FileReason::System, ENAMETOOLONG);
    const std::string link(buf.data(), static_cast<size_t>(n));
    target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    linked = true;
  }
  SaveFails(path, FileReason::LinkLoop);
}

std::string TemporaryPrefix(std::string_view name) {
  // FNV-1a of the name: 8 hexadecimal digits stand for it.
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  char buf[16];
  std::snprintf(buf, sizeof(buf), ".%08x.tmp", static_cast<unsigned>(hash));
  return buf;
}

void CheckSaveTarget(const std::string& path) {
  struct stat st {};
  TargetStands(path, SaveTarget(path), st);
}

std::optional<std::string> ReadFileToSaveOver(const std::string& path) {
  return ReadingForSave([&] { return ReadFileBytes(path); });
}

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  if (bytes.size() > kMaxFileBytes) SaveFails(path, FileReason::TooLarge);
  const std::string target = SaveTarget(path);
  struct stat st {};
  const bool exists = TargetStands(path, target, st);
  RemoveLeftovers(target);
  std::string tmp;
  const int fd = CreateTemporary(target, tmp);
  if (fd < 0) SaveFails(path, FileReason::System, errno);

  auto fail = [&](int err, bool close_fd) {
    if (close_fd) ::close(fd);
    ::unlink(tmp.c_str());
    SaveFails(path, FileReason::System, err);
  };

  if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) fail(errno, true);
  if (!WriteAll(fd, bytes)) fail(errno, true);
  if (::fsync(fd) != 0) fail(errno, true);
  if (::rename(tmp.c_str(), target.c_str()) != 0) fail(errno, true);
  ::close(fd);  // drops the lock once the name is the target's

  // Make the rename itself durable; a failure here no longer risks the file.
  const int dir = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace varnel
